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
        /// The shape, and `convex`, lie in the object's own frame rather than in the part's: a lone hull that is not
        /// centred needs no compound shape, which is much slower.
        bool shapeHoldsOffset = false;

        /// The box around the shape, in the frame that the shape lies in.
        Bounds ShapeBox() const;
    };

    struct Dynamics {
        /// 0 for what forces cannot move.
        float mass = 0;
        float inertiaScale = 1;
        /// Once still, it may rest on its own, as fixed as the ground, while what it touches goes on moving.
        bool restsAlone = false;
    };

    explicit SimObject(Simulation& owner);
    ~SimObject();

    static const SimObject& Of(const btCollisionObject& object) {
        return *static_cast<const SimObject*>(object.getUserPointer());
    }
    static SimObject& Of(btCollisionObject& object) { return *static_cast<SimObject*>(object.getUserPointer()); }

    /// Puts it into the simulation anew, with its frame, which is its centre of mass, at `pose`.
    void Build(std::vector<Part> newParts, const RigidPose& pose, const Dynamics& dynamics);
    /// Takes it out, waking what leant on it.
    void Withdraw();
    void Teleport(const RigidPose& pose);
    void Halt();
    /// Makes it move again if it rests, and wakes it. Whatever disturbs a body comes through here.
    void Wake();
    /// Holds it where it is, as fixed as the ground, until it is woken. Only for a dynamic body that may rest.
    void Rest();
    /// It may rest alone, has been still long enough, and no joint holds it.
    bool IsReadyToRest() const;
    bool IsResting() const { return resting; }
    /// What the solver takes its mass to be while it moves.
    float SolverMass() const { return solverMass; }

    const std::vector<Part>& Parts() const { return parts; }
    btRigidBody& Body() { return body; }
    const btRigidBody& Body() const { return body; }
    /// Forces move it, even while it rests.
    bool IsDynamic() const { return dynamic; }
    /// The mass that forces act on, 0 for what they cannot move. The solver may be given more.
    float Mass() const { return mass; }
    Simulation& Owner() const { return simulation; }

    /// What it had going into the last step.
    Vec3 entryVelocity;

private:
    btCollisionShape& MakeShapes(bool dynamic);
    void WakeNeighbours();

    Simulation& simulation;
    bool dynamic = false;
    bool restsAlone = false;
    bool resting = false;
    /// What the solver knows of it while it moves.
    btScalar solverMass = 0;
    btVector3 solverInertia{0, 0, 0};
    std::vector<Part> parts;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btRigidBody body;
    float mass = 0;
};

}  // namespace Rubbleyard
