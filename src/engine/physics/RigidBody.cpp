/*
 * Keeps a body's settings and passes velocities, forces and moves on to its `BodyProxy`, which is
 * made when first needed. While the body runs, its pose comes from the proxy, otherwise from the
 * transform. Forces are first reduced to what they amount to over one step, and a changed setting
 * is passed on only if the proxy exists by then.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/PhysicsSystem.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

// Keeps the division by mass in `AddForce` away from zero: a mass of 0 becomes 0.0001.
constexpr float LightestMass = 1e-4f;

bool GoesByMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

/// What `amount` comes to over one step. One that is not finite would spread to everything that the body touches.
Vec3 OverOneStep(const Vec3& amount, ForceMode mode) {
    if (!IsFinite(amount)) return {};
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? amount * Time::PhysicsStep : amount;
}

}  // namespace

RigidBody::RigidBody(const RigidBodyDesc& desc) : settings(desc) {
    settings.mass = std::max(settings.mass, LightestMass);
}

RigidBody::~RigidBody() = default;

BodyProxy& RigidBody::Proxy() const {
    if (!proxy) proxy = std::make_unique<BodyProxy>(const_cast<RigidBody&>(*this));
    return *proxy;
}

template <class T>
void RigidBody::Change(T& setting, const T& value) {
    // Read before the exchange, since `IsDynamic` looks at the very settings that change. Unless
    // the body is kinematic, going from `FreezePosition` to `FreezeAll` switches its motion, while
    // going from `None` to `FreezePosition` only invalidates the proxy.
    const bool wasDynamic = IsDynamic();
    if (std::exchange(setting, value) == value || !proxy) return;
    proxy->Invalidate();
    if (IsDynamic() != wasDynamic) proxy->SwitchMotion();
}

void RigidBody::SetMass(float mass) {
    Change(settings.mass, std::max(mass, LightestMass));
}

void RigidBody::SetAngularDrag(float angularDrag) {
    settings.angularDrag = angularDrag;
    if (proxy) proxy->NoteSettings();
}

void RigidBody::SetKinematic(bool kinematic) {
    Change(settings.kinematic, kinematic);
}

void RigidBody::SetUseGravity(bool useGravity) {
    if (std::exchange(settings.useGravity, useGravity) == useGravity) return;
    if (proxy) proxy->NoteSettings();
    WakeUp();
}

void RigidBody::SetConstraints(Constraints constraints) {
    Change(settings.constraints, constraints);
}

void RigidBody::SetCenterOfMass(const Vec3& localCenter) {
    Change(settings.centerOfMass, std::optional(localCenter));
}

Vec3 RigidBody::Position() const {
    return IsRunning() ? Proxy().Pose().position : GetTransform().Position();
}

Quat RigidBody::Rotation() const {
    return IsRunning() ? Proxy().Pose().rotation : GetTransform().Rotation();
}

Vec3 RigidBody::WorldCenterOfMass() const {
    // An unset centre counts as the object's origin here, not as the middle of the colliders.
    if (!IsRunning()) return Position() + Rotation() * settings.centerOfMass.value_or(Vec3());
    // The centre may hang on the colliders, so they are brought up to date before the build, and
    // the frame is read after it.
    if (Proxy().NeedsBuild()) {
        Use<PhysicsSystem>().UpdateColliders();
        proxy->Build();
    }
    return proxy->Pose() * proxy->Frame().position;
}

Vec3 RigidBody::Velocity() const {
    return proxy ? proxy->Velocity() : Vec3();
}

Vec3 RigidBody::AngularVelocity() const {
    return proxy ? proxy->AngularVelocity() : Vec3();
}

Vec3 RigidBody::VelocityAt(const Vec3& worldPoint) const {
    return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (!IsDynamic() || !IsFinite(velocity)) return;
    Proxy().SetVelocity(velocity);
    if (velocity != Vec3()) WakeUp();
}

void RigidBody::SetAngularVelocity(const Vec3& radiansPerSecond) {
    if (!IsDynamic() || !IsFinite(radiansPerSecond)) return;
    Proxy().SetAngularVelocity(radiansPerSecond);
    if (radiansPerSecond != Vec3()) WakeUp();
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    // `Push` takes a change of velocity: an impulse of 10 on a mass of 2 gives 5, a
    // `VelocityChange` of 10 stays 10.
    Proxy().Push(OverOneStep(force, mode) / (GoesByMass(mode) ? settings.mass : 1));
}

void RigidBody::AddForceAt(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    // Everything becomes an impulse, which the torque needs as well. On a mass of 2, a
    // `VelocityChange` of 3 becomes 6, and `AddForce` divides it back to 3.
    const Vec3 impulse = OverOneStep(force, mode) * (GoesByMass(mode) ? 1 : settings.mass);
    AddForce(impulse, ForceMode::Impulse);
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), impulse), ForceMode::Impulse);
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (GoesByMass(mode)) {
        Proxy().Twist(OverOneStep(torque, mode));
    } else {
        Proxy().Spin(OverOneStep(torque, mode));
    }
}

void RigidBody::MoveTo(const Vec3& position) {
    GetTransform().SetPosition(position);
    Proxy().Glide();
}

void RigidBody::MoveTo(const Vec3& position, const Quat& rotation) {
    // The rotation goes first, so that `Glide` is called once, with both in place.
    GetTransform().SetRotation(rotation);
    MoveTo(position);
}

bool RigidBody::IsSleeping() const {
    // A running dynamic body that awaits a build counts as awake.
    return !IsRunning() || !IsDynamic() || !(Proxy().NeedsBuild() || proxy->IsAwake());
}

void RigidBody::WakeUp() {
    if (IsRunning() && !Proxy().IsLost()) proxy->Wake();
}

void RigidBody::OnEnable() {
    Proxy().Enter();
}

void RigidBody::OnDisable() {
    Proxy().Leave();
}

void RigidBody::OnMoved() {
    if (IsRunning()) Proxy().NoteMoved();
}

}  // namespace Rubbleyard
