/*
 * Flings loose voxel fragments away from a point during the first few physics steps after the
 * component is created. Each step searches the sphere again, and a list of bodies already thrown
 * keeps a fragment from being pushed twice.
 */
#include "content/effects/BlastWave.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"
#include "game/voxel/VoxelPiece.h"

namespace Rubbleyard {
namespace {

constexpr int Steps = 6;
constexpr float SpeedAtCentre = 13;
constexpr float SpinAtCentre = 14;
constexpr float Lift = 0.6f;
constexpr float Scatter = 0.5f;

void Throw(RigidBody& body, const Vec3& offset, float strength) {
    // The offset only gives a direction here; distance counts through `strength`.
    const Vec3 direction = Normalized(Normalized(offset) + Axis::Up * Lift + Random().InsideUnitSphere() * Scatter);
    // The cap keeps overlapping waves from adding up beyond 13, while the spin below simply
    // replaces the old one.
    body.SetVelocity(ClampLength(body.Velocity() + direction * (SpeedAtCentre * strength), SpeedAtCentre));
    body.SetAngularVelocity(Random().InsideUnitSphere() * (SpinAtCentre * strength));
}

}  // namespace

Routine BlastWave::Spread() {
    std::vector<Ref<RigidBody>> thrown;
    for (int step = 0; step < Steps; ++step) {
        co_await NextPhysicsStep();
        const Vec3 centre = GetTransform().Position();
        for (const Collider* collider : Physics::OverlapSphere(centre, radius, {Layers::Default})) {
            RigidBody* body = collider->AttachedBody();
            if (!body || !body->Get<Kelmora::VoxelFragment>() ||
                std::ranges::count(thrown, body, &Ref<RigidBody>::Get) > 0) {
                continue;
            }
            thrown.emplace_back(body);
            const Vec3 offset = body->WorldCenterOfMass() - centre;
            // Strength falls from 1 at the centre to 0 at the radius: with a radius of 4, a
            // fragment 1 m away gets 0.75, and so a push of 9.75.
            Throw(*body, offset, InverseLerp(radius, 0, Length(offset)));
        }
    }
}

}  // namespace Rubbleyard
