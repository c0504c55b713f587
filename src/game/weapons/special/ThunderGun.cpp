#include "game/weapons/special/ThunderGun.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/characters/ActiveBody.h"
#include "game/voxel/VoxelCollider.h"
#include "game/weapons/special/EnergyHit.h"

namespace Rubbleyard {
namespace {

constexpr float BlastRadius = 2;
constexpr float FragmentForceFactor = 5;
constexpr int ToughMaterialRoll = 80;
// In metres a second. Without a limit, light pieces would be out of sight within one frame.
constexpr float FastestPush = 14;

Vec3 Bearable(const Vec3& force, const RigidBody& body) {
    return ClampLength(force, body.Mass() * FastestPush / Time::PhysicsStep);
}

}  // namespace

void ThunderGun::AddHitObject(SceneObject& obj, const Vec3& point, const Vec3& direction) {
    if (const Collider* collider = obj.Get<Collider>()) StrikeWithEnergy(*this, *collider, point, direction);
}

void ThunderGun::OnUpdate() {
    RunCadence(true);
    TrackMuzzle();
}

void ThunderGun::Shot() {
    PlayShootAnimation();
    PlayShotEffects();
    ShootRays();
}

void ThunderGun::OnHit(const Vec3& point, const Vec3& direction, const Vec3& /*normal*/, Collider& collider) {
    if (IsListed(igroneColliders, collider) || IsListed(hittedObject, collider)) return;
    hittedObject.emplace_back(collider);

    const Receiver receiver = Receiver::Of(collider, ReceiverOrder::PlayerThenInteractive);
    const MaterialLevel material = receiver.Material();
    if (receiver.body) {
        receiver.body->AddForceToBody(direction, pushForce, hitDuration);
    } else if (!receiver.voxels) {
        if (auto* body = collider.Get<RigidBody>()) body->AddForceAt(Bearable(direction * pushForce, *body), point);
    } else if (material == MaterialLevel::plant || material == MaterialLevel::tree) {
        // The list goes on filling after its first fragment, so one task reaches them all.
        const auto fling = [direction, force = pushForce * FragmentForceFactor](const Kelmora::FragmentList& list) {
            if (list->size() == 1) StartTask(PushObject(list, direction, force));
        };
        receiver.voxels->AttackToVoxelCollider(direction, point, attackForce, destructionStrength, attackLevel,
                                               damageRadius, fling);
    } else if (material != MaterialLevel::human && Roll() > ToughMaterialRoll) {
        HitValues().Strike(*receiver.voxels, point, direction);
    }
}

void ThunderGun::ShootRays() {
    hittedObject.clear();
    const Ray ray(m_shotPoint->Position(), m_shotPoint->Forward());
    for (const RayHit& hit : Physics::SphereCastAll(ray, BlastRadius, rayDistance, hitMask)) {
        // The blast starts around the gun, which would otherwise blow itself away.
        if (hit.body != rb.Get()) OnHit(hit.point, ray.direction, hit.normal, *hit.collider);
    }
    bullet.Instantiate(Placement::At(*m_shotPoint));
}

Routine ThunderGun::PushObject(Kelmora::FragmentList objects, Vec3 direction, float force) {
    co_await NextPhysicsStep();
    // Every fragment that came loose adds its push to all of them.
    const Vec3 sum = Normalized(direction) * (force * static_cast<float>(objects->size()));
    for (const Ref<Transform>& fragment : *objects) {
        RigidBody* body = fragment ? fragment->Get<RigidBody>() : nullptr;
        if (body) body->AddForce(Bearable(sum, *body));
    }
}

}  // namespace Rubbleyard
