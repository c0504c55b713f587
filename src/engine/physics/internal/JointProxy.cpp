/*
 * Builds, tends and removes the Bullet constraint behind a joint. `CaptureRestPose` stores the
 * pivot as each object sees it, `BeforeStep` makes a constraint from that once both bodies are
 * simulated, and `Release` takes it out again and remembers whether it had broken. `Make` and
 * `Release` mirror each other: while the constraint exists, the world holds it and both bodies
 * list this proxy, and only then do `ownBody` and `connectedBody` count.
 */
#include "engine/physics/internal/JointProxy.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btPoint2PointConstraint.h>

#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsSystem.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

/// The library numbers a joint's freedoms with the three turns after the three slides.
constexpr int FirstTurn = 3;

std::unique_ptr<btTypedConstraint> MakeLimited(btRigidBody& own, btRigidBody& connected, const btTransform& inOwn,
                                               const btTransform& inConnected, const JointDesc& settings) {
    // The library measures how the first body has turned from the second.
    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(own, connected, inOwn, inConnected);
    for (int axis = 0; axis < 3; ++axis) {
        const int turn = FirstTurn + axis;
        joint->setLimit(axis, 0, 0);
        joint->setLimit(turn, Radians(settings.limits->min[axis]), Radians(settings.limits->max[axis]));
        // The motor's target speed stays at its default of zero, so it acts as a brake that
        // resists turning with at most `frictionTorque`.
        joint->enableMotor(turn, settings.frictionTorque > 0);
        joint->setMaxMotorForce(turn, settings.frictionTorque);
    }
    return joint;
}

std::unique_ptr<btTypedConstraint> MakeFree(btRigidBody& own, btRigidBody& connected, const btTransform& inOwn,
                                            const btTransform& inConnected, const JointDesc& settings) {
    auto joint = std::make_unique<btPoint2PointConstraint>(own, connected, inOwn.getOrigin(), inConnected.getOrigin());
    if (std::isfinite(settings.maxAcceleration)) {
        // Acceleration times mass times time is an impulse: 100 on a mass of 2 over a step of 0.02
        // would clamp at 4. An infinite setting leaves the joint unclamped.
        joint->m_setting.m_impulseClamp = settings.maxAcceleration * connected.getMass() * Time::PhysicsStep;
    }
    return joint;
}

BodyProxy* SimulatedProxy(const RigidBody* body) {
    return body && body->IsRunning() && !body->Proxy().IsLost() ? &body->Proxy() : nullptr;
}

}  // namespace

JointProxy::JointProxy(Joint& joint, const JointDesc& jointSettings)
    : owner(joint), settings(jointSettings), system(Use<PhysicsSystem>()) {}

JointProxy::~JointProxy() = default;

void JointProxy::CaptureRestPose() {
    // A constraint made earlier holds the old frames, so it has to go. Clearing `broken`
    // afterwards lets a broken joint be made again.
    Release();
    broken = false;
    if (!settings.connectedBody) return;
    const Transform& own = owner.GetTransform();
    const Transform& connected = settings.connectedBody->GetTransform();
    RigidPose pivot{own.PointToWorld(settings.anchor), own.Rotation() * settings.frame};
    inOwn = RigidPose::Of(own).Inverse() * pivot;
    // Moves the pivot but keeps its rotation. If the two anchors do not meet in the rest pose, the
    // constraint pulls them together.
    if (settings.connectedAnchor) pivot.position = connected.PointToWorld(*settings.connectedAnchor);
    inConnected = RigidPose::Of(connected).Inverse() * pivot;
}

void JointProxy::BeforeStep() {
    // The library disables a constraint whose impulse passed the threshold. Releasing it here
    // records the break, which keeps the lines below from making it anew.
    if (!broken && IsBroken()) Release();
    if (!constraint && !broken && settings.connectedBody) {
        BodyProxy* own = SimulatedProxy(owner.Get<RigidBody>());
        BodyProxy* connected = SimulatedProxy(settings.connectedBody.Get());
        const bool canMove = own && connected && (own->object.IsDynamic() || connected->object.IsDynamic());
        if (canMove && own != connected) Make(*own, *connected);
    }
    if (constraint && !settings.limits && connectedBody->IsAwake()) {
        // A drag of 2 with a step of 0.02 asks for -0.04 times the present spin. The clamp at 1
        // keeps a large drag from asking for more than a full stop.
        connectedBody->Spin(connectedBody->owner.AngularVelocity() * -Clamp01(settings.swingDrag * Time::PhysicsStep));
    }
}

void JointProxy::Make(BodyProxy& own, BodyProxy& connected) {
    const auto make = settings.limits ? &MakeLimited : &MakeFree;
    constraint = make(own.object.Body(), connected.object.Body(), ToBullet(own.Frame().Inverse() * inOwn),
                      ToBullet(connected.Frame().Inverse() * inConnected), settings);
    // A force held for one step is an impulse. An infinite force becomes the library's largest
    // finite number.
    constraint->setBreakingImpulseThreshold(std::min(settings.breakForce * Time::PhysicsStep, SIMD_INFINITY));
    btDiscreteDynamicsWorld& world = system.simulation.World();
    world.addConstraint(constraint.get(), !settings.collideConnected);
    // Contacts that the two already have would otherwise stay.
    btBroadphasePair* pair = world.getPairCache()->findPair(own.object.Body().getBroadphaseHandle(),
                                                            connected.object.Body().getBroadphaseHandle());
    if (pair) world.getPairCache()->cleanOverlappingPair(*pair, world.getDispatcher());

    ownBody = &own;
    connectedBody = &connected;
    own.joints.push_back(this);
    connected.joints.push_back(this);
    WakeBodies();
}

void JointProxy::Release() {
    if (!constraint) return;
    // Has to be read while the constraint still exists, since its enabled flag is the only sign of
    // a fresh break.
    broken = IsBroken();
    WakeBodies();
    system.simulation.World().removeConstraint(constraint.get());
    constraint.reset();
    std::erase(ownBody->joints, this);
    std::erase(connectedBody->joints, this);
}

void JointProxy::WakeBodies() {
    ownBody->object.Wake();
    connectedBody->object.Wake();
}

bool JointProxy::IsBroken() const {
    return broken || (constraint && !constraint->isEnabled());
}

}  // namespace Rubbleyard
