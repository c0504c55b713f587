/*
 * Turns requests from the weapon and AI code into animator calls: parameters, states on the weapon
 * layer and replaced clips. animatorHold raises the layer's weight, and animationHoldAttack, which
 * follows it when a held weapon is let go, relies on that.
 */
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "game/characters/CharacterAnimation.h"
#include "game/characters/RagdollDrag.h"
#include "game/weapons/WeaponController.h"

namespace Rubbleyard {

using namespace CharacterAnimation;

void RagdollDrag::SetCharacterMovingSpeed(float value) {
    GetAnimator().SetFloat(Parameter::Speed, value);
}

void RagdollDrag::ActiveIK() {
    m_armIK->SetEnabled(true);
}

void RagdollDrag::DisableIK() {
    m_armIK->SetEnabled(false);
}

void RagdollDrag::animatorHold() {
    GetAnimator().SetLayerWeight(WeaponLayer, 1);
    GetAnimator().Play(State::Hold, WeaponLayer);
}

void RagdollDrag::animationHoldAttack() {
    GetAnimator().Play(State::HoldAttack, WeaponLayer);
}

void RagdollDrag::SetAttackLoop() {
    // The layer must carry weight, or the loop would play unseen.
    GetAnimator().SetLayerWeight(WeaponLayer, 1);
    GetAnimator().SetBool(Parameter::Attack, true);
    GetAnimator().Play(State::Loop, WeaponLayer);
}

void RagdollDrag::SetUnAttackLoop() {
    GetAnimator().SetBool(Parameter::Attack, false);
}

void RagdollDrag::PlayReloadAnimation() {
    GetAnimator().Play(State::Reload, WeaponLayer);
}

void RagdollDrag::ApplyWpAnimations(const WeaponController& wp) {
    switch (wp.ATMode) {
        case ATMode::Arm:
            clipOverrides.Set(BaseClip::RifleAim, wp.tps_preparing);
            clipOverrides.Set(BaseClip::RifleAttack, wp.tps_attack);
            break;
        case ATMode::Hold:
            clipOverrides.Set(BaseClip::ThrowHold, wp.tps_preparing);
            clipOverrides.Set(BaseClip::ThrowAttack, wp.tps_attack);
            break;
        // This kind has no preparing clip to replace, so tps_preparing is not used.
        case ATMode::Loop: clipOverrides.Set(BaseClip::Punching, wp.tps_attack); break;
    }
    // Just the entries for this weapon's kind have changed. Those set for earlier weapons of other
    // kinds stay in clipOverrides and are applied again with them.
    GetAnimator().ApplyOverrides(clipOverrides.Pairs());
}

}  // namespace Rubbleyard
