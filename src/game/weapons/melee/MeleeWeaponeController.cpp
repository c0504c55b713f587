/*
 * Turns attacks into hits by two routes that share `Blow`. In first person `KeepSwinging` times
 * the swings, `Attack` starts one, and its task later calls `FpsCheckHit`, which casts a ray from
 * the camera. Elsewhere triggers call `CutWith`, which filters by layer and passes on to
 * `OnObjectCut`. `ApplyFps` and `AppyTps` switch the detector's collider to match the route, and
 * both routes skip `igroneColliders` and end in `CreatImpactVfx`.
 */
#include "game/weapons/melee/MeleeWeaponeController.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/SoundManager.h"

namespace Rubbleyard {
namespace {

/// How far into a swing the blow lands.
constexpr float LandingShare = 1 / 3.0f;
constexpr float MarkLifetime = 2;

// With an `attackDuration` of 0.9 the blow lands 0.3 seconds in. The weapon may be destroyed
// meanwhile, hence the check after the wait.
Routine LandSwing(Ref<MeleeWeaponeController> weapon, float delay) {
    co_await Seconds(delay);
    if (weapon) weapon->FpsCheckHit();
}

}  // namespace

void MeleeWeaponeController::TpsAttackStart() {
    // A release has switched the collider off, and neither a character's hand nor a finger switches it on.
    EnableDetector(true);
    if (attackDetector) attackDetector->isActive = true;
}

void MeleeWeaponeController::TpsAttackEnd() {
    if (attackDetector) attackDetector->isActive = false;
}

void MeleeWeaponeController::ApplyFps() {
    WeaponController::ApplyFps();
    // The timer starts full, so the first swing comes on the first frame with the button held
    // instead of after a whole `attackDuration`.
    deltaAttackDuration = attackDuration;
    if (m_animator) m_animator->SetEnabled(true);
    SetSolid(false);
    EnableDetector(false);
}

void MeleeWeaponeController::AppyTps() {
    WeaponController::AppyTps();
    SetSolid(true);
    EnableDetector(true);
}

void MeleeWeaponeController::Release() {
    if (m_animator) {
        m_animator->SetEnabled(false);
        // A swing cut short can leave the child turned or shifted, and with the animator off
        // nothing else here would bring it back to the weapon's origin.
        m_animator->GetTransform().SetLocalPose({}, Quat::Identity);
    }
    EnableDetector(false);
    WeaponController::Release();
}

void MeleeWeaponeController::EnableDetector(bool enabled) {
    // The flag `isActive` is separate from this: a detector hits only while its collider is on and
    // an attack has set the flag.
    if (attackDetector) attackDetector->Require<Collider>().SetEnabled(enabled);
}

void MeleeWeaponeController::KeepSwinging() {
    if (controlMode != ControlMode::FPS) return;
    deltaAttackDuration += Time::Delta();
    // `Attack` resets the timer, so holding the button gives one swing per `attackDuration`,
    // rounded up to a frame.
    if (isAttackHolding && deltaAttackDuration > attackDuration) Attack();
}

void MeleeWeaponeController::Attack() {
    deltaAttackDuration = 0;
    if (m_animator && controlMode == ControlMode::FPS) m_animator->Play(SwingState);
    StartTask(LandSwing(this, attackDuration * LandingShare));
}

void MeleeWeaponeController::FpsCheckHit() {
    SoundManager::Instance()->PlayFXSound(attackSoundClip);
    StrikeAhead();
}

Attack MeleeWeaponeController::Blow() const {
    return {destructionStrength, hitDuration, attackForce, damage, attackLevel, damageRadius};
}

void MeleeWeaponeController::StrikeAhead() {
    const Transform& eye = MainCamera().GetTransform();
    const std::optional<RayHit> hit = Physics::Raycast({eye.Position(), eye.Forward()}, attackDistance, fpsHitMask);
    if (!hit || IsListed(igroneColliders, *hit->collider)) return;

    const Receiver receiver = Receiver::Of(*hit->collider, ReceiverOrder::InteractiveThenPlayer);
    // This route strikes only bodies and voxels. Anything else the ray meets gets neither a blow
    // nor an effect.
    if (!receiver.body && !receiver.voxels) return;
    if (receiver.body) Blow().Strike(*receiver.body, hit->point, eye.Forward());
    if (receiver.voxels) Blow().Strike(*receiver.voxels, hit->point, eye.Forward());
    CreatImpactVfx(receiver.Material(), hit->point, hit->normal);
}

void MeleeWeaponeController::CutWith(const Transform& edge, const Collider& other) {
    if (!attackMask.Contains(other.Object().GetLayer())) return;
    // The point comes from the bounding box, so on a round or slanted collider it can lie a little
    // off the surface.
    OnObjectCut(other, other.WorldBounds().ClosestPoint(edge.Position()), edge.Forward());
}

void MeleeWeaponeController::OnObjectCut(const Collider& hitCollider, const Vec3& point, const Vec3& normal) {
    if (IsListed(igroneColliders, hitCollider)) return;
    const Receiver receiver = Receiver::Of(hitCollider, ReceiverOrder::InteractiveThenPlayer);
    // These are separate checks, so a receiver with more than one part set takes a blow on each.
    if (receiver.body) Blow().Strike(*receiver.body, point, normal);
    if (receiver.voxels) Blow().Strike(*receiver.voxels, point, normal);
    if (receiver.interactive) Blow().Strike(*receiver.interactive, point, Axis::Down);
    if (receiver.player) Blow().Strike(*receiver.player, point, normal);
    // Interactive objects get the effect of `none` instead of one chosen by their material.
    CreatImpactVfx(receiver.interactive ? MaterialLevel::none : receiver.Material(), point, normal);
}

void MeleeWeaponeController::CreatImpactVfx(MaterialLevel mat, const Vec3& spawnPos, const Vec3& normal) {
    const Placement pose{spawnPos, Quat::LookAlong(normal)};
    // The level serves as the index, so `hitImpacts` must follow the order of `MaterialLevel`;
    // `at` throws for a value beyond the array.
    hitImpacts.at(static_cast<std::size_t>(mat)).Instantiate(pose);
    // Only a material of a strictly higher level keeps a mark. One of the weapon's own level gets
    // the impact effect alone, as does `human`.
    if (attackLevel < mat && mat != MaterialLevel::human && controlMode == ControlMode::FPS) {
        stayImpact.Instantiate(pose).DestroyAfter(MarkLifetime);
    }
}

}  // namespace Rubbleyard
