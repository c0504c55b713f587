#include "game/weapons/explosives/DrawTrajectory.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {

void DrawTrajectory::UpdateTrajectory(const Vec3& forceVector, const RigidBody& rigibody, const Vec3& startingPoint) {
    lineRenderer->SetEnabled(true);
    // The arc lies in the world, although its weapon has gone to the layer that is drawn over the world.
    lineRenderer->Object().SetLayer(Layers::Default);

    const Vec3 velocity = forceVector / rigibody.Mass() * Time::PhysicsStep;
    const float gravity = Physics::Gravity().y;
    const float flightTime = -2 * velocity.y / gravity;
    linePoints.clear();
    for (int i = 0; i < lineSegmentCount; ++i) {
        const float t = flightTime / static_cast<float>(lineSegmentCount) * static_cast<float>(i);
        linePoints.push_back(startingPoint + velocity * t + Axis::Up * (gravity * t * t / 2));
    }
    lineRenderer->points = linePoints;
}

}  // namespace Rubbleyard
