#pragma once

#include <memory>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/internal/ConvexBody.h"

namespace Rubbleyard {

class BodyProxy;
class ColliderProxy;
class Simulation;

/// One thing in the simulation: a body with its colliders, or a collider that has no body.
class SimObject {
public:
    struct Part {
        Part(ColliderProxy* collider, ColliderGeometry geometry, const RigidPose& offset)
            : collider(collider), geometry(std::move(geometry)), offset(offset) {}

        ColliderProxy* collider;
        /// For `ContactReporter`: whether anyone hears the collider's contacts, found while it had this body and
        /// the listeners had this count. Beside `collider`, as the reporter reads them for every manifold.
        mutable bool heard = false;
        mutable const BodyProxy* heardBody = nullptr;
        mutable std::uint64_t heardAt = 0;
        /// As it was when the object was built.
        ColliderGeometry geometry;
        /// Within the object's frame.
        RigidPose offset;
        /// Filled in by `Build`.
        ConvexBody convex;
    };

    struct Dynamics {
        /// 0 for what forces cannot move.
        float mass = 0;
        float inertiaScale = 1;
    };

    explicit SimObject(Simulation& owner);
    ~SimObject();

    static const SimObject& Of(const btCollisionObject& object) {
        return *static_cast<const SimObject*>(object.getUserPointer());
    }

    /// Puts it into the simulation anew, with its frame, which is its centre of mass, at `pose`.
    void Build(std::vector<Part> newParts, const RigidPose& pose, const Dynamics& dynamics);
    /// Takes it out, waking what rested on it.
    void Withdraw();
    void Teleport(const RigidPose& pose);
    void Halt();

    const std::vector<Part>& Parts() const { return parts; }
    btRigidBody& Body() { return body; }
    const btRigidBody& Body() const { return body; }
    bool IsDynamic() const { return !body.isStaticOrKinematicObject(); }
    /// The mass that forces act on, 0 for what they cannot move. The solver may be given more.
    float Mass() const { return mass; }
    Simulation& Owner() const { return simulation; }

    /// What it had going into the last step.
    Vec3 entryVelocity;

private:
    btCollisionShape& MakeShapes(bool dynamic);
    void WakeNeighbours();

    Simulation& simulation;
    std::vector<Part> parts;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btRigidBody body;
    float mass = 0;
};

}  // namespace Rubbleyard
