#pragma once

#include "engine/animation/Animator.h"
#include "game/characters/CharacterAnimation.h"

namespace Rubbleyard {

/// Hands the upper body back to the layer below once an attack is over.
class attackCompleted : public StateHook {
public:
    void OnStateEnter(Animator& animator) const override {
        animator.SetLayerWeight(CharacterAnimation::WeaponLayer, 0);
    }
};

}  // namespace Rubbleyard
