#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Walks its object, whose origin is at the feet, over the navigation mesh and around other agents.
/// It steps onto the mesh as soon as it is enabled near one, and goes on from wherever someone else puts the object.
class NavigationAgent : public Component {
public:
    float speed = 3.5f;
    /// Degrees a second at which the object turns to face where it is going.
    float angularSpeed = 360;
    float acceleration = 12;
    float radius = 0.35f;
    float height = 1.8f;
    /// The walk is over this near to its end.
    float stoppingDistance = 0.1f;

    void OnEnable() override;
    /// Also forgets the destination.
    void OnDisable() override;

    bool IsOnMesh() const { return slot.has_value(); }

    /// Heads for the point of the mesh nearest to `point`, or as near to it as one can get.
    /// The way is planned at once; off the mesh, as soon as the agent is on it.
    void SetDestination(const Vec3& point);
    /// The length of the way still to go; 0 without one.
    float RemainingDistance() const { return remainingDistance; }
    Vec3 Velocity() const { return velocity; }

    /// A stopped agent keeps its destination, and can still be nudged aside.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool stop);

    /// A suspended agent keeps its destination, but leaves the mesh and its object alone.
    void SetSuspended(bool suspend);

private:
    friend class NavigationSystem;

    /// Steps onto the mesh where the object is, if it may and can.
    void Join();
    void Leave();
    void Plan();
    void BeforeCrowdStep();
    void AfterCrowdStep();
    void TurnAlongVelocity();

    std::optional<int> slot;
    std::optional<Vec3> destination;
    /// Where the agent last put its object.
    Vec3 placedAt;
    Vec3 velocity;
    float remainingDistance = 0;
    bool stopped = false;
    bool suspended = false;
    bool walking = false;
};

}  // namespace Rubbleyard
