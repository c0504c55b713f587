/*
 * Keeps the weapon in a character's hand and times its attacks. AttachWeapone seats a weapon and
 * links it to its holder, and DropWp takes it out again. In between, SetAttack starts a wind-up
 * that OnUpdate counts down before the weapon itself attacks, and SetUnAttack ends the attack.
 * Animator cues arrive through the handlers added in OnStart and go on to the current weapon or
 * the ragdoll. A ranged gun that runs empty is reloaded here too.
 */
#include "game/characters/TPSWeaponeController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/characters/CharacterAnimation.h"
#include "game/characters/RagdollDrag.h"
#include "game/core/SoundManager.h"
#include "game/weapons/GunController.h"
#include "game/weapons/WeaponSockets.h"

namespace Rubbleyard {
namespace {

using namespace CharacterAnimation;

constexpr float DefaultWeaponDelay = 2;

// Null both for an empty hand and for a weapon that is no gun.
GunController* AsGun(const Ref<WeaponController>& weapon) {
    return dynamic_cast<GunController*>(weapon.Get());
}

// The references are taken by value so that they last through the wait. The holder may be
// destroyed meanwhile, hence the test after it.
Routine AttachLater(Ref<TPSWeaponeController> holder, Ref<WeaponController> weapon) {
    co_await Seconds(DefaultWeaponDelay);
    // It was the AI that asked, and the AI does not arm a character that the player has taken meanwhile.
    if (holder && !holder->ragdoll->isControlling) holder->AttachWeapone(weapon);
}

}  // namespace

void TPSWeaponeController::OnStart() {
    Animator& animator = ragdoll->GetAnimator();
    animator.On(Cue::OnPreparingCompleted).Add(*this, &TPSWeaponeController::OnPreparingCompleted);
    animator.On(Cue::AttackStart).Add(*this, &TPSWeaponeController::AttackStart);
    animator.On(Cue::AttackEnd).Add(*this, &TPSWeaponeController::AttackEnd);
    animator.On(Cue::AttackTrigger).Add(*this, &TPSWeaponeController::AttackTrigger);
    animator.On(Cue::SetAttackLoop).Add(*this, &TPSWeaponeController::SetAttackLoop);
    animator.On(Cue::SetAttackUnLoop).Add(*this, &TPSWeaponeController::SetAttackUnLoop);
    animator.On(Cue::SetHold).Add(*this, &TPSWeaponeController::SetHold);
    animator.On(Cue::SetUnHold).Add(*this, &TPSWeaponeController::SetUnHold);
}

void TPSWeaponeController::OnUpdate() {
    // Comes before the return for an empty hand, so that dropping a weapon also clears the armed
    // and firing poses.
    ShowStance();
    if (!currentWeapone) return;
    if (isAttack && onPreparing) {
        deltaPreparing -= Time::Delta();
        onPreparing = deltaPreparing > 0;
        // Reached once per wind-up, in the frame in which the time runs out. A tpsPreparingTime of
        // 0 attacks on the next update.
        if (!onPreparing) currentWeapone->SetAttack();
    }
    if (holdAttackCountdown > 0) holdAttackCountdown -= Time::Delta();
}

void TPSWeaponeController::ShowStance() {
    // A character that lies or is still getting up does not take the aiming pose, though it keeps
    // the weapon.
    const bool armed = currentWeapone && currentWeapone->ATMode == ATMode::Arm && ragdoll->IsOnItsFeet();
    ragdoll->GetAnimator().SetBool(Parameter::Armed, armed);
    ragdoll->GetAnimator().SetBool(Parameter::Firing, armed && currentWeapone->isAttackHolding);
}

void TPSWeaponeController::AttachWeapone(Ref<WeaponController> newWpController) {
    // Tested before DropWp, so that a refused weapon leaves the present one in hand. The weapon
    // already held is refused as well, since its holder is set.
    if (!newWpController || newWpController->holder) return;
    DropWp();

    WeaponController& weapon = *newWpController;
    weapon.Holding();
    SeatWeapon(weapon, *rightHandtransormRanged, *rightHandtransormStable, *rightHandtransormExplosive);
    weapon.GetTransform().SetLocalPose({}, Quat::Identity);
    ragdoll->ApplyWpAnimations(weapon);

    currentWeapone = weapon;
    weapon.holder = this;
    weapon.igroneColliders = OwnColliders();
    weapon.controlMode = ControlMode::TPS;

    GunController* gun = AsGun(currentWeapone);
    if (!gun || gun->attachCategories != WeaponController::AttachCategories::Ranged) return;
    gun->OnArmorUpdated.Add(*this, &TPSWeaponeController::OnArmorUpdated);
    // A gun that was dropped in the middle of its reload would otherwise stay empty for ever.
    if (!gun->IsArmorReady() && !reloading.IsRunning()) reloading = StartRoutine(Reload());
}

ColliderList TPSWeaponeController::OwnColliders() const {
    // Gathered once for each weapon attached; colliders switched on later are not in the list.
    ColliderList own = ActiveCollidersIn(Object());
    for (const Ref<RagdollLimb>& limb : ragdoll->toDrag->Limbs()) own.emplace_back(limb->Get<Collider>());
    return own;
}

void TPSWeaponeController::AttachDefaultWp() {
    StartTask(AttachLater(this, defaultWeapone.Instantiate()));
}

void TPSWeaponeController::DropWp() {
    WeaponController* weapon = currentWeapone.Get();
    if (!weapon) return;
    // This empties currentWeapone, so the rest works on the pointer saved above.
    WeaponeClear();
    UnseatWeapon(*weapon);
    // Needed although WeaponeClear has ended the attack: it passes the end on to the weapon only
    // if isAttack was set, and an animator cue can start the weapon without that.
    weapon->SetUnAttack();
    weapon->Release();
}

void TPSWeaponeController::WeaponeClear() {
    // Only while the weapon is known can its attack animation be ended; later, with an empty hand, it would loop on.
    SetUnAttack();
    // Otherwise a gun lying on the ground or in other hands would still start reloads here.
    if (GunController* gun = AsGun(currentWeapone))
        gun->OnArmorUpdated.Remove(*this, &TPSWeaponeController::OnArmorUpdated);
    currentWeapone = nullptr;
}

void TPSWeaponeController::SetAttack() {
    const GunController* gun = AsGun(currentWeapone);
    // Refused while a throw is still under way, while the gun is empty or when an attack is
    // already on, so calling this in every frame does not restart the wind-up.
    if (holdAttackCountdown > 0 || (gun && !gun->IsArmorReady()) || isAttack) return;
    isAttack = true;
    if (!currentWeapone) return;

    if (currentWeapone->ATMode == ATMode::Hold) SetHold();
    if (currentWeapone->ATMode == ATMode::Loop) SetAttackLoop();
    if (currentWeapone->useIK) ragdoll->ActiveIK();
    onPreparing = true;
    deltaPreparing = currentWeapone->tpsPreparingTime;
}

void TPSWeaponeController::SetUnAttack() {
    // The flag is cleared even with an empty hand. Further calls return here, so callers may
    // repeat them freely.
    if (!std::exchange(isAttack, false) || !currentWeapone) return;
    WeaponController& weapon = *currentWeapone;
    if (weapon.ATMode == ATMode::Hold) {
        // For this kind, letting go is what plays the attack. SetAttack stays blocked for
        // attackDuration, or until AttackEnd reports that the clip is over.
        holdAttackCountdown = weapon.attackDuration;
        SetUnHold();
    }
    if (weapon.ATMode == ATMode::Loop) SetAttackUnLoop();
    weapon.SetUnAttack();
    if (weapon.useIK) ragdoll->DisableIK();
}

void TPSWeaponeController::OnPreparingCompleted() {
    // The animator can start the weapon by this cue, independently of the countdown in OnUpdate.
    if (currentWeapone) currentWeapone->SetAttack();
}

void TPSWeaponeController::AttackStart() {
    if (currentWeapone) currentWeapone->TpsAttackStart();
}

void TPSWeaponeController::AttackEnd() {
    if (currentWeapone) currentWeapone->TpsAttackEnd();
    holdAttackCountdown = 0;
}

void TPSWeaponeController::AttackTrigger() {
    if (currentWeapone) currentWeapone->TpsAttackTrigger();
}

void TPSWeaponeController::SetAttackLoop() {
    ragdoll->SetAttackLoop();
}

void TPSWeaponeController::SetAttackUnLoop() {
    ragdoll->SetUnAttackLoop();
}

void TPSWeaponeController::SetHold() {
    ragdoll->animatorHold();
}

void TPSWeaponeController::SetUnHold() {
    ragdoll->animationHoldAttack();
}

void TPSWeaponeController::OnArmorUpdated(int currentValue) {
    if (currentValue == 0) reloading = StartRoutine(Reload());
}

Routine TPSWeaponeController::Reload() {
    SoundManager::Instance()->Reload();
    ragdoll->PlayReloadAnimation();
    co_await Seconds(GunController::ReloadTime);
    // Looked up only after the wait, as the weapon may have changed: the gun then in hand is
    // filled, and with none nothing happens. AttachWeapone therefore starts no second reload while
    // one is running.
    if (GunController* gun = AsGun(currentWeapone)) gun->ResetArmor();
}

}  // namespace Rubbleyard
