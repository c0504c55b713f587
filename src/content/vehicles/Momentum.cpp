/*
 * Decides on each collision whether the body is hard and fast enough to break through, and if so
 * gives it back most of its speed and lets it pass the obstacle's collider for a few physics
 * steps.
 */
#include "content/vehicles/Momentum.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/voxel/VoxelCollider.h"
#include "game/weapons/InteractiveCollider.h"

namespace Rubbleyard {
namespace {

/// A slower hit, in metres a second, breaks too little to get through.
constexpr float SlowestRam = 3;
constexpr float SpeedKept = 0.85f;
/// Until the hole is in the scenery's collider.
constexpr int StepsToBreak = 4;

}  // namespace

void Momentum::OnCollisionEnter(const Collision& collision) {
    const auto* scenery = Kelmora::VoxelCollider::On(collision.otherCollider.Object());
    if (!scenery || (collision.otherBody && collision.otherBody->IsDynamic())) return;
    // Equal levels stop the body too.
    if (scenery->m_VoxObject->objectLevel >= Require<InteractiveCollider>().m_MaterialLevel) return;
    // Only the horizontal part of the normal counts, so landing on a floor is no ram.
    if (Dot(collision.relativeVelocity, Horizontal(collision.normal)) < SlowestRam) return;

    RigidBody& body = Require<RigidBody>();
    // Against standing scenery this is the speed before the hit: 10 m/s goes on as 8.5.
    body.SetVelocity(-collision.relativeVelocity * SpeedKept);
    body.SetAngularVelocity({});
    StartRoutine(PassThrough(collision.otherCollider));
}

Routine Momentum::PassThrough(Ref<Collider> scenery) {
    Ignore(*scenery, true);
    for (int step = 0; step < StepsToBreak; ++step) co_await NextPhysicsStep();
    // The collider may be gone by now.
    if (scenery) Ignore(*scenery, false);
}

void Momentum::Ignore(Collider& scenery, bool ignore) const {
    for (Collider* own : Object().GetAll<Collider>()) Physics::IgnoreCollision(*own, scenery, ignore);
}

}  // namespace Rubbleyard
