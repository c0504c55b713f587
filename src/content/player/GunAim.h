#pragma once

#include "game/player/FreeLookWeaponController.h"

namespace Rubbleyard {

/// Turns the socket of the player's gun so that its shots meet the middle of the view where that first meets something,
/// since the gun is held below and beside the eye.
class GunAim : public Component {
public:
    Ref<FreeLookWeaponController> holder;
    /// Whose forward is the middle of the view.
    Ref<Transform> eye;
    /// The turn is measured from this, so that a clip which turns the arms below it still turns the gun.
    Ref<Transform> arm;

    void OnLateUpdate() override;
};

}  // namespace Rubbleyard
