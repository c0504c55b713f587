/*
 * Waits out a fuse, then strikes each collider within the radius once and destroys its own object.
 */
#include "game/demos/Demo_Bomb.h"

#include "engine/physics/Physics.h"
#include "game/voxel/VoxelObject.h"

namespace Rubbleyard::Kelmora {
namespace {

constexpr float EffectLifetime = 2;
/// Keeps the impulse finite for a body right at the bomb.
constexpr float LeastDistance = 0.1f;

}  // namespace

Routine Demo_Bomb::BurnFuse() {
    co_await Seconds(triggerDelay);
    Explode();
}

void Demo_Bomb::Explode() {
    particle->Play();
    // Detached first, because the effect has to outlive the bomb's object, which is destroyed at
    // the end of this method.
    particle->Object().SetParent(nullptr);
    // Its smoke rises, however the bomb has rolled.
    particle->GetTransform().SetRotation(Quat::Identity);
    particle->Object().DestroyAfter(EffectLifetime);
    for (const Collider* collider : Physics::OverlapSphere(GetTransform().Position(), radius)) Blast(*collider);
    onExplode.Raise();
    Object().Destroy();
}

void Demo_Bomb::Blast(const Collider& collider) {
    SceneObject& struck = collider.Object();
    const Vec3 center = GetTransform().Position();
    const Vec3 offset = struck.GetTransform().Position() - center;
    if (auto* voxels = struck.GetInParents<VoxelObject>()) {
        voxels->AddDestruction(force, center, Normalized(offset), overrideMax);
    }
    auto* body = struck.GetInParents<RigidBody>();
    // Leaves out the bomb's own colliders when the bomb is the root of its tree.
    if (body && &struck.Root() != &Object()) {
        // The push falls off with distance: a force of 20 gives an impulse of 10 at two metres,
        // and no more than 200 however close the body is.
        body->AddForce(Normalized(offset) * (force / std::max(Length(offset), LeastDistance)), ForceMode::Impulse);
    }
}

}  // namespace Rubbleyard::Kelmora
