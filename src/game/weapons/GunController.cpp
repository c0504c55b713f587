/*
 * Turns a held trigger into timed shots. The cadence timer decides when to call the virtual Shot,
 * which spends a round, ejects a casing and kicks; derived guns launch their projectiles there.
 * The base update tracks the muzzle after the shot, so a projectile launched in that frame
 * inherits the velocity measured before it.
 */
#include "game/weapons/GunController.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/core/SoundManager.h"

namespace Rubbleyard {

void GunController::OnStart() {
    WeaponController::OnStart();
    // OnCreate fills the gun silently; this refill also tells the listeners the count.
    ResetArmor();
    m_LastMuzzlePosition = m_shotPoint->Position();
}

void GunController::OnUpdate() {
    RunCadence(IsArmorReady());
    TrackMuzzle();
}

void GunController::RunCadence(bool loaded) {
    deltaShot += Time::Delta();
    // The timer runs while the trigger is up, so the first shot after a long enough pause comes at
    // once. Resetting it to 0 drops the excess: at 0.1 s a frame, a period of 0.25 gives a shot
    // every 0.3 s.
    if (!isAttackHolding || deltaShot <= shotDuration || !loaded) return;
    deltaShot = 0;
    Shot();
}

void GunController::TrackMuzzle() {
    // A paused frame has no duration to divide by; the last velocity is kept.
    if (Time::Delta() <= 0) return;
    const Vec3 muzzle = m_shotPoint->Position();
    MuzzleWorldVelocity = (muzzle - std::exchange(m_LastMuzzlePosition, muzzle)) / Time::Delta();
}

void GunController::Shot() {
    SpendRound();
    EjectAndKick();
}

void GunController::SpendRound() {
    currentArmor = std::max(currentArmor - 1, 0);
    OnArmorUpdated.Raise(currentArmor);
}

void GunController::ResetArmor() {
    currentArmor = maxArmor;
    OnArmorUpdated.Raise(currentArmor);
}

void GunController::EjectAndKick() {
    if (casingFx) casingFx->Emit(1);
    if (rb) rb->AddForceAt(m_shotPoint->Up() * vibrateForce, m_shotPoint->Position());
}

void GunController::PlayShootAnimation() {
    if (m_animator && controlMode == ControlMode::FPS) m_animator->Play("Shoot");
}

void GunController::PlayShotEffects() {
    SoundManager::Instance()->PlayFXSound(shootSoundClip);
    for (const auto& effect : m_shoot_effect) effect->Play();
}

Vec3 GunController::GetShotDirectionWithinSpread(const Transform& shootTransform) const {
    // The share of the way to a random point: a spread of 18 degrees gives 0.1, and 0 fires
    // straight ahead.
    const float share = BulletSpreadAngle / (FullTurn / 2);
    return Normalized(Slerp(shootTransform.Forward(), Random().InsideUnitSphere(), share));
}

void GunController::ApplyFps() {
    WeaponController::ApplyFps();
    SetRootSolid(false);
}

void GunController::AppyTps() {
    WeaponController::AppyTps();
    SetRootSolid(true);
}

void GunController::SetRootSolid(bool solid) {
    for (Collider* collider : Object().GetAll<Collider>()) collider->SetEnabled(solid);
    rb->SetKinematic(!solid);
}

}  // namespace Rubbleyard
