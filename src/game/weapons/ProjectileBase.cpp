/*
 * Flies a projectile and resolves its hit. Shoot stores the gun's state and raises OnShoot, whose
 * handler sets up velocity, ignored colliders and first-person aim. Step then moves the
 * projectile, tests a ray from its previous position and passes a valid hit through Deliver to the
 * virtual OnHit. A close first-person target is delivered at launch, without any flight.
 */
#include "game/weapons/ProjectileBase.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/EffectPoolManager.h"
#include "game/core/Layers.h"
#include "game/player/CameraFreelookController.h"
#include "game/weapons/GunController.h"

namespace Rubbleyard {
namespace {

/// Masonry shrugs off a bullet unless the roll is above this.
constexpr int MasonryToughness = 80;

// With rolls from 0 to 98, masonry breaks on 81 to 98, which is 18 rolls in 99.
bool BulletBreaks(MaterialLevel material) {
    const bool isMasonry = material == MaterialLevel::plaster || material == MaterialLevel::brick;
    return !isMasonry || Roll() > MasonryToughness;
}

}  // namespace

void ProjectileBase::OnEnable() {
    // Shoot launches only through this subscription, so the projectile must be enabled first.
    OnShoot.Add(*this, &ProjectileBase::OnShoot_);
    Object().DestroyAfter(MaxLifeTime);
}

void ProjectileBase::Shoot(GunController& controller) {
    _controller = controller;
    owner = controller.Object();
    initialPosition = GetTransform().Position();
    inheritedMuzzleVelocity = controller.MuzzleWorldVelocity;
    OnShoot.Raise();
}

void ProjectileBase::OnShoot_() {
    m_LastRootPosition = Root->Position();
    m_Velocity = GetTransform().Forward() * Speed;
    GetTransform().Translate(inheritedMuzzleVelocity * Time::Delta());
    // Taken from the root of the gun's tree, so a shot also passes through a carrier that the gun
    // is attached to.
    m_IgnoredColliders = ActiveCollidersIn(owner->Root());
    GunValues();
    if (_controller->controlMode == ControlMode::FPS) {
        AimFromCamera(CameraFreelookController::Instance()->weaponeCamera->GetTransform());
    }
}

void ProjectileBase::AimFromCamera(const Transform& camera) {
    const Ray sight(camera.Position(), camera.Forward());
    if (TrajectoryCorrectionDistance > 0) {
        const auto hit = Physics::Raycast(sight, TrajectoryCorrectionDistance, HittableLayers);
        if (hit && IsHitValid(*hit)) Deliver(*hit, sight.direction);
        correctionLeft = 1;
    }
    // The part of the camera's offset from the launch point that lies across the line of sight;
    // adding it puts the path on that line.
    m_TrajectoryCorrectionVector = ProjectOnPlane(sight.origin - initialPosition, sight.direction);
    if (TrajectoryCorrectionDistance == 0) GetTransform().Translate(m_TrajectoryCorrectionVector);
}

void ProjectileBase::Step() {
    // A hit may already have been delivered at launch, and no second one may follow.
    if (hasHit) return;
    GunValues();
    GetTransform().Translate(m_Velocity * Time::PhysicsStep);
    if (correctionLeft > 0) ApplyCorrectionShare();
    GetTransform().LookAlong(m_Velocity);

    for (RayHit hit : Physics::RaycastAll({m_LastRootPosition, m_Velocity}, StepReach, HittableLayers)) {
        if (!IsHitValid(hit)) continue;
        // The ray began inside the collider, so the root's position and a normal facing back along
        // the flight stand in for a surface.
        if (hit.distance <= 0) {
            hit.point = Root->Position();
            hit.normal = -GetTransform().Forward();
        }
        Deliver(hit, m_Velocity);
        break;
    }
    m_LastRootPosition = Root->Position();
}

void ProjectileBase::ApplyCorrectionShare() {
    const float travel = Distance(m_LastRootPosition, Root->Position());
    // With a correction distance of 5, a step of 0.4 applies 0.08 of the offset. The minimum stops
    // the shares at a total of 1.
    const float share = std::min(travel / TrajectoryCorrectionDistance, correctionLeft);
    correctionLeft -= share;
    GetTransform().Translate(m_TrajectoryCorrectionVector * share);
}

void ProjectileBase::Deliver(const RayHit& hit, const Vec3& direction) {
    hasHit = true;
    OnHit(hit.point, direction, hit.normal, *hit.collider);
}

void ProjectileBase::OnHit(const Vec3& point, const Vec3& direction, const Vec3& normal, Collider& collider) {
    // The code below still uses this object, so it relies on Destroy not freeing it at once.
    Object().Destroy();
    const Receiver receiver = Receiver::Of(collider, ReceiverOrder::PlayerThenInteractive);
    if (receiver.player) return GunValues().Strike(*receiver.player, point, direction);

    const MaterialLevel material = receiver.Material();
    if (receiver.body) {
        GunValues().Strike(*receiver.body, point, Normalized(direction));
    } else if (receiver.voxels) {
        // A failed roll spares the voxels, but the impact effect below is still shown.
        if (BulletBreaks(material)) GunValues().Strike(*receiver.voxels, point, Normalized(direction));
    } else if (!receiver.interactive && !collider.HasTag(Tags::GroundModel)) {
        // Neither a receiver nor the ground: no effect. An interactive object does get the effect,
        // but takes no damage.
        return;
    }
    CreatImpactVfx(material, point, normal);
}

void ProjectileBase::CreatImpactVfx(MaterialLevel mat, const Vec3& spawnPos, const Vec3& normal) {
    EffectPoolManager::Instance()->CreatImpactVfx(mat, spawnPos, normal);
}

const Attack& ProjectileBase::GunValues() {
    // The copy lets a projectile outlast its gun and still hit with the last values.
    if (_controller) gunValues = _controller->HitValues();
    return gunValues;
}

}  // namespace Rubbleyard
