/*
 * Keeps one Bullet rigid body, the shapes it points to and the colliders' parts together. Build
 * withdraws the body, makes new shapes and masses, and puts it back into the world. A dynamic body
 * can also rest: Rest strips its mass so that Bullet treats it as static, and Wake returns it from
 * `solverMass` and `solverInertia`. Neighbours are found through the body's broadphase handle, so
 * they can be woken only while it is in the world.
 */
#include "engine/physics/internal/SimObject.h"

#include <array>

#include <btBulletCollisionCommon.h>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderProxy.h"
#include "engine/physics/internal/Simulation.h"
#include "engine/physics/internal/Tolerances.h"

namespace Rubbleyard {
namespace {

using Tolerances::HullMargin;
/// Lighter things are pressed through the floor by what lands on them.
constexpr float LightestSolverMass = 1;
/// Nothing spins more readily than a mass this far from its axis, or splinters would never settle.
constexpr float SmallestGyrationRadius = 0.04f;
// A body must stay below both, in metres and radians a second, for its still time to count.
// `StirringSpeed` in Simulation.cpp is meant to be twice this speed, so change them together.
constexpr float SleepSpeed = 0.15f;
constexpr float SleepSpin = 0.5f;
/// How long a body that may rest alone must be still first, in seconds: less than an island needs to fall asleep, as
/// one body's stillness is a surer sign than that of a whole heap.
constexpr float SecondsToRest = 0.3f;

std::unique_ptr<btCollisionShape> MakeHull(const ColliderGeometry& geometry, const RigidPose& within) {
    std::vector<Vec3> points = geometry.mesh->Surface().positions;
    for (Vec3& point : points) point *= geometry.scale;
    // The margin is added all round, so the points give way to it.
    const Bounds box = geometry.LocalBox();
    // An extent of ten margins shrinks to 0.9 of itself. From two margins down the factor stays at
    // 0.5, so that a thin hull is neither flattened nor turned inside out.
    const Vec3 shrink = glm::max(1.0f - HullMargin / box.Extents(), 0.5f);
    for (Vec3& point : points) point = within * (box.Center() + (point - box.Center()) * shrink);

    auto hull = std::make_unique<btConvexHullShape>(&points[0].x, static_cast<int>(points.size()), sizeof(Vec3));
    hull->setMargin(HullMargin);
    // Bullet cached the box with its default margin when the hull was constructed, so it must be
    // worked out again.
    hull->recalcLocalAabb();
    return hull;
}

/// `within` is used by a hull alone.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& geometry, const RigidPose& within) {
    using Kind = ColliderGeometry::Kind;
    const Vec3& scale = geometry.scale;
    if (geometry.kind == Kind::Box) return std::make_unique<btBoxShape>(ToBullet(scale / 2.0f));
    if (geometry.kind == Kind::Hull) return MakeHull(geometry, within);
    if (geometry.kind == Kind::Triangles) {
        return std::make_unique<btScaledBvhTriangleMeshShape>(geometry.mesh->Tree(), ToBullet(scale));
    }
    // Here `scale.x` is the radius and `scale.y` half the axis. Bullet's height leaves out the
    // caps: 0.5 and 1 give a height of 2, and a capsule 3 long.
    if (scale.y > 0) return std::make_unique<btCapsuleShape>(scale.x, 2 * scale.y);
    return std::make_unique<btSphereShape>(scale.x);
}

}  // namespace

SimObject::SimObject(Simulation& owner) : simulation(owner), body(0, nullptr, nullptr) {
    // `Of` reads this pointer back, so the object must stay at one address.
    body.setUserPointer(this);
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(SleepSpeed, SleepSpin);
}

SimObject::~SimObject() {
    Withdraw();
}

Bounds SimObject::Part::ShapeBox() const {
    Bounds local = geometry.LocalBox();
    if (!shapeHoldsOffset) return local;
    std::array<Vec3, 8> corners;
    // Each bit of `corner` picks the far side on one axis: 5 is binary 101, so x and z take their
    // maximum and y its minimum.
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] = offset * Vec3(corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                                        corner & 4 ? local.max.z : local.min.z);
    }
    return Bounds::Around(corners);
}

btCollisionShape& SimObject::MakeShapes(bool dynamic) {
    shapes.clear();
    for (Part& part : parts) {
        part.shapeHoldsOffset = dynamic && parts.size() == 1 && part.geometry.kind == ColliderGeometry::Kind::Hull &&
                                !part.offset.IsNear({});
        const RigidPose within = part.shapeHoldsOffset ? part.offset : RigidPose();
        if (dynamic) part.convex = ConvexBody(part.geometry, within);
        shapes.push_back(MakeShape(part.geometry, within));
        // The index is the part's place in `parts`. The compound is added after all the parts, so
        // it does not shift these places.
        shapes.back()->setUserIndex(static_cast<int>(shapes.size()) - 1);
    }
    if (parts.empty()) {
        // It collides with nothing, and only gives the body an inertia.
        shapes.push_back(std::make_unique<btSphereShape>(0.5f));
    } else if (parts.size() > 1 || !(parts[0].shapeHoldsOffset || parts[0].offset.IsNear({}))) {
        auto compound = std::make_unique<btCompoundShape>(false);
        for (std::size_t i = 0; i < parts.size(); ++i)
            compound->addChildShape(ToBullet(parts[i].offset), shapes[i].get());
        shapes.push_back(std::move(compound));
    }
    // The last shape is the whole one: the compound if there is one, otherwise the lone shape.
    return *shapes.back();
}

void SimObject::Build(std::vector<Part> newParts, const RigidPose& pose, const Dynamics& dynamics) {
    // This comes first, while the old parts and shapes still exist: the body points to those
    // shapes, and waking what leant on it depends on `parts`.
    Withdraw();
    parts = std::move(newParts);
    dynamic = dynamics.mass > 0;
    restsAlone = dynamic && dynamics.restsAlone;
    resting = false;
    btCollisionShape& shape = MakeShapes(dynamic);
    body.setCollisionShape(&shape);

    mass = dynamic ? dynamics.mass : 0;
    solverMass = dynamic ? std::max(mass, LightestSolverMass) : 0;
    btVector3 inertia(0, 0, 0);
    if (dynamic) {
        shape.calculateLocalInertia(solverMass, inertia);
        // At a solver mass of 1 the floor is 0.04 * 0.04 = 0.0016 about each axis. `inertiaScale`
        // is applied afterwards, so it can still go below that.
        inertia.setMax(ToBullet(Vec3(solverMass * SmallestGyrationRadius * SmallestGyrationRadius)));
    }
    solverInertia = inertia * dynamics.inertiaScale;
    body.setMassProps(solverMass, solverInertia);
    body.setCollisionFlags(dynamic ? 0 : btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setWorldTransform(ToBullet(pose));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    // The world inertia depends on both the mass and the rotation, so this follows the setting of
    // both.
    body.updateInertiaTensor();
    body.forceActivationState(dynamic ? ACTIVE_TAG : ISLAND_SLEEPING);
    body.setDeactivationTime(0);

    // Bullet filters pairs by whole objects, so the masks join those of all the parts: if one part
    // could meet something, the whole body is paired with it.
    LayerMask layers;
    LayerMask collidingLayers;
    for (const Part& part : parts) {
        layers = layers | LayerMask{part.collider->layer};
        collidingLayers = collidingLayers | part.collider->collidingLayers;
    }
    simulation.World().addRigidBody(&body, static_cast<int>(layers.Bits()), static_cast<int>(collidingLayers.Bits()));
    // A fixed object starts out asleep and would rouse nothing by itself. Its handle, with the box
    // to search, exists only once it has been added.
    if (!dynamic) WakeNeighbours();
}

void SimObject::Withdraw() {
    if (!body.isInWorld()) return;
    // Removing the body drops its pairs and their contacts, which tell who leant on it, so the
    // waking comes first.
    if (!parts.empty()) simulation.WakeLeaning(*body.getBroadphaseHandle());
    simulation.World().removeRigidBody(&body);
}

void SimObject::Teleport(const RigidPose& pose) {
    // The broadphase still has the old box here, so this wakes what was around the place it
    // leaves.
    WakeNeighbours();
    body.setWorldTransform(ToBullet(pose));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.updateInertiaTensor();
    Wake();
    if (!body.isInWorld()) return;
    // Without this the second waking would search the old box again.
    simulation.World().updateSingleAabb(&body);
    WakeNeighbours();
}

void SimObject::Halt() {
    body.setLinearVelocity({0, 0, 0});
    body.setAngularVelocity({0, 0, 0});
}

void SimObject::Wake() {
    if (std::exchange(resting, false)) {
        // A fixed body has no mass, so the solver sees it as part of the ground; this gives it back.
        body.setMassProps(solverMass, solverInertia);
        // The world inertia is still zero from `Rest`, and the body would not turn until it was
        // renewed.
        body.updateInertiaTensor();
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    body.activate();
}

void SimObject::Rest() {
    resting = true;
    Halt();
    // With a mass of 0 Bullet also sets the static flag, by which `WakeIfStirred` picks out
    // resting bodies.
    body.setMassProps(0, btVector3(0, 0, 0));
    body.updateInertiaTensor();
    body.forceActivationState(ISLAND_SLEEPING);
}

bool SimObject::IsReadyToRest() const {
    // Either sign will do: 0.4 seconds of stillness passes by the time alone, before Bullet wants
    // the body to sleep.
    const bool still = body.getActivationState() == WANTS_DEACTIVATION || body.getDeactivationTime() > SecondsToRest;
    return restsAlone && !resting && body.isActive() && still && body.getNumConstraintRefs() == 0;
}

// Goes by the box rather than by contacts, so it also reaches sleepers that have not touched this
// object yet.
void SimObject::WakeNeighbours() {
    if (body.isInWorld() && !parts.empty()) simulation.WakeAround(*body.getBroadphaseHandle());
}

}  // namespace Rubbleyard
