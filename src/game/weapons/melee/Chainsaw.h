#pragma once

#include "game/weapons/melee/MeleeWeaponeController.h"

namespace Rubbleyard {

/// In first person it bites in every physics step while the button is held. Anywhere else its blade always cuts.
class Chainsaw final : public MeleeWeaponeController, public IBotPickup {
public:
    /// The parameter of the first-person animator that is set while the button is held.
    static constexpr std::string_view SawingParameter = "isAttack";

    /// The object with the `ChainsawBladeCollision`. It is hidden in first person, so nothing on it is drawn.
    Ref<Transform> detechtor;

    void ApplyFps() override;
    void AppyTps() override;
    void Release() override;
    void FpsCheckHit() override { StrikeAhead(); }

    void OnFixedUpdate() override;
};

/// On the collider of a chainsaw's blade, be it solid or a trigger. It cuts each thing as it begins to touch it.
class ChainsawBladeCollision final : public Component {
public:
    Ref<MeleeWeaponeController> controller;

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override { controller->CutWith(GetTransform(), other); }
};

}  // namespace Rubbleyard
