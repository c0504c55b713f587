#pragma once

#include <string_view>

#include "game/player/FreeLookWeaponController.h"

namespace Rubbleyard {

/// Keeps one of the player's hands on its part of whatever weapon is held, and the forearm on the way to its elbow.
class Hand : public Component {
public:
    Ref<FreeLookWeaponController> holder;
    /// The name of the weapon's object to hold on to.
    std::string_view part;
    /// Where the hand goes without one.
    Ref<Transform> rest;
    Ref<Transform> forearm;
    Ref<Transform> elbow;
    /// How the hand is turned on a melee weapon, whose handle lies along it rather than across.
    Quat handleTurn;

    void OnLateUpdate() override;
};

}  // namespace Rubbleyard
