#include "engine/ragdoll/RagdollLimb.h"

#include "engine/ragdoll/RagdollAnimator.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

// Heavily damped and hard to turn, a chain of light bodies comes to rest instead of trembling.
constexpr float Drag = 0.05f;
constexpr float AngularDrag = 1.9f;
constexpr float InertiaScale = 3;
constexpr float JointFriction = 2;

constexpr float TopSpeed = 18;
constexpr float TopSpin = 30;
/// In metres a second; a harder push on one limb would pull its joints apart.
constexpr float HardestPush = 5;

/// The share of a joint's error that its muscle means to undo in a second, and of the missing spin that it adds in a
/// step.
constexpr float FlexRate = 12;
constexpr float FlexGrip = 0.5f;

/// The shortest turn from one rotation to another, as a world axis whose length is the angle in radians.
Vec3 TurnBetween(const Quat& from, const Quat& to) {
    const Quat turn = to * from.Inverse();
    const Vec3 axis = Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -1.0f : 1.0f);
    return Normalized(axis) * (2 * std::atan2(Length(axis), std::abs(turn.w)));
}

}  // namespace

RagdollLimb& RagdollLimb::Build(SceneObject& holder, const LimbDesc& desc, RagdollLimb* parentLimb) {
    SceneObject& object = holder.AddChild(desc.bone->Object().Name(), desc.bone->Position(), desc.bone->Rotation());
    object.Add<BoxCollider>(desc.size, desc.center);
    RagdollLimb& limb = object.Add<RagdollLimb>();
    limb.bone = desc.bone;
    limb.parent = parentLimb;
    limb.center = desc.center;
    limb.body = object.Add<RigidBody>(RigidBodyDesc{.mass = desc.mass,
                                                    .drag = Drag,
                                                    .angularDrag = AngularDrag,
                                                    .useGravity = false,
                                                    .collisionMode = CollisionMode::Continuous,
                                                    .inertiaScale = InertiaScale});
    if (parentLimb) {
        limb.joint = object.Add<Joint>(
            JointDesc{.connectedBody = parentLimb->body, .limits = desc.limits, .frictionTorque = JointFriction});
    }
    limb.TakeTarget();
    return limb;
}

Vec3 RagdollLimb::Absorb(const Vec3& vector, ForceMode mode) {
    const bool lastsTheStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool feelsMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    const Vec3 change = vector * (lastsTheStep ? Time::PhysicsStep : 1) / (feelsMass ? body->Mass() : 1);
    const Vec3 taken = ClampLength(change, HardestPush);
    Accelerate(taken);
    return (change - taken) * body->Mass();
}

void RagdollLimb::Accelerate(const Vec3& velocityChange) {
    body->SetVelocity(ClampLength(body->Velocity() + velocityChange, TopSpeed));
}

void RagdollLimb::TakeTarget() {
    targetPosition = bone->Position();
    targetRotation = bone->Rotation();
}

float RagdollLimb::DistanceToTarget() const {
    return Distance(body->Position(), targetPosition);
}

void RagdollLimb::SnapToTarget() {
    body->MoveTo(targetPosition, targetRotation);
    body->SetVelocity({});
    body->SetAngularVelocity({});
}

void RagdollLimb::FollowTarget(float strength, float haste) {
    const Vec3 way = targetPosition + targetRotation * center - body->WorldCenterOfMass();
    const Vec3 velocity = ClampLength(way / Time::PhysicsStep, TopSpeed * haste);
    const Vec3 spin = ClampLength(TurnBetween(body->Rotation(), targetRotation) / Time::PhysicsStep, TopSpin * haste);
    drivenVelocity = Lerp(body->Velocity(), velocity, strength);
    drivenSpin = Lerp(body->AngularVelocity(), spin, strength);
    body->SetVelocity(drivenVelocity);
    body->SetAngularVelocity(drivenSpin);
}

void RagdollLimb::Flex(float tone) {
    if (!parent) return;
    RigidBody& base = parent->Body();
    const Quat bent = base.Rotation() * parent->targetRotation.Inverse() * targetRotation;
    const Vec3 missing =
        TurnBetween(body->Rotation(), bent) * FlexRate + base.AngularVelocity() - body->AngularVelocity();
    const Vec3 change = missing * (tone * FlexGrip);
    const float ownShare = base.Mass() / (base.Mass() + body->Mass());
    body->SetAngularVelocity(body->AngularVelocity() + change * ownShare);
    base.SetAngularVelocity(base.AngularVelocity() - change * (1 - ownShare));
}

void RagdollLimb::LimitSpeed() {
    // Setting a velocity would wake a body that has gone to sleep.
    if (Length(body->Velocity()) > TopSpeed) body->SetVelocity(ClampLength(body->Velocity(), TopSpeed));
    const Vec3 spin = body->AngularVelocity();
    if (Length(spin) > TopSpin) body->SetAngularVelocity(ClampLength(spin, TopSpin));
}

void RagdollLimb::ShowOnBone(float share) const {
    const Transform& shown = GetTransform();
    // A bone that is still attached only turns, so the figure never shows a joint that physics has stretched.
    if (!parent || broken) bone->SetPosition(Lerp(targetPosition, shown.Position(), share));
    bone->SetRotation(Slerp(targetRotation, shown.Rotation(), share));
}

ILimbCollisionReceiver* RagdollLimb::ReceiverFor(const Collision& collision) const {
    const bool isOwn = collision.otherCollider.Object().Parent() == Object().Parent();
    return owner && !isOwn ? owner->receiver.Get() : nullptr;
}

void RagdollLimb::OnCollisionEnter(const Collision& collision) {
    ILimbCollisionReceiver* receiver = ReceiverFor(collision);
    if (!receiver) return;
    Collision felt = collision;
    if (!owner->IsFreeFalling() && !IsLoose()) {
        const Vec3 own = drivenVelocity + Cross(drivenSpin, collision.point - body->WorldCenterOfMass());
        const float oncoming = Dot(collision.relativeVelocity + own, collision.normal);
        felt.relativeVelocity = ClampLength(collision.relativeVelocity, std::max(oncoming, 0.0f));
    }
    receiver->OnLimbCollisionEnter(*this, felt);
}

void RagdollLimb::OnCollisionExit(const Collision& collision) {
    if (ILimbCollisionReceiver* receiver = ReceiverFor(collision)) receiver->OnLimbCollisionExit(*this, collision);
}

}  // namespace Rubbleyard
