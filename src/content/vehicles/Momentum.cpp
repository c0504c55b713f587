#include "content/vehicles/Momentum.h"

#include "engine/physics/Collision.h"
#include "game/voxel/VoxelCollider.h"
#include "game/weapons/InteractiveCollider.h"

namespace Rubbleyard {
namespace {

/// A slower hit, in metres a second, breaks nothing.
constexpr float SlowestRam = 3;
constexpr float SpeedKept = 0.85f;
/// Until the hole is in the scenery's collider.
constexpr int StepsToBreak = 5;

}  // namespace

void Momentum::OnCollisionEnter(const Collision& collision) {
    const auto* scenery = collision.otherCollider.Get<Kelmora::VoxelCollider>();
    if (!scenery || carrying.IsRunning() || (collision.otherBody && collision.otherBody->IsDynamic())) return;
    if (scenery->m_VoxObject->objectLevel >= Require<InteractiveCollider>().m_MaterialLevel) return;
    if (Dot(collision.relativeVelocity, collision.normal) < SlowestRam) return;
    carrying = StartRoutine(CarryOn(Horizontal(-collision.relativeVelocity) * SpeedKept));
}

Routine Momentum::CarryOn(Vec3 velocity) {
    for (int step = 0; step < StepsToBreak; ++step) {
        Require<RigidBody>().SetVelocity({});
        Require<RigidBody>().SetAngularVelocity({});
        co_await NextPhysicsStep();
    }
    Require<RigidBody>().SetVelocity(velocity);
}

}  // namespace Rubbleyard
