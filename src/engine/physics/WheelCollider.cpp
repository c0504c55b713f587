#include "engine/physics/WheelCollider.h"

#include "engine/physics/internal/RigidPose.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

/// Below this speed slip is measured against it, since the ratio means nothing at a standstill.
constexpr float WalkingPace = 1.5f;
/// The share of the load that always holds a wheel back.
constexpr float RollingResistance = 0.02f;
/// Every wheel works from the same velocity, so each takes back only part of it, or together they would overshoot.
constexpr float Correction = 0.6f;
/// The most that a spring pushes with, in multiples of its share of the weight. It keeps a kerb from being a catapult.
constexpr float HeaviestLoad = 5;
/// The share of its speed that a wheel in the air loses in a second.
constexpr float FreewheelDrag = 0.3f;

}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
    const float beyond = slip < asymptoteSlip ? InverseLerp(extremumSlip, asymptoteSlip, slip) : 1;
    return stiffness *
           (slip < extremumSlip ? extremumValue * slip / extremumSlip : Lerp(extremumValue, asymptoteValue, beyond));
}

float WheelCollider::Rpm() const {
    return rollingSpeed / (2 * Pi * radius) * 60;
}

Vec3 WheelCollider::WorldPosition() const {
    return GetTransform().Position() + GetTransform().Up() * std::min(lift, suspensionDistance);
}

Quat WheelCollider::WorldRotation() const {
    return GetTransform().Rotation() * Quat::Euler(spinAngle, steerAngle, 0);
}

void WheelCollider::OnUpdate() {
    spinAngle = WrapDegrees(spinAngle + Degrees(rollingSpeed / radius) * Time::Delta());
}

void WheelCollider::OnFixedUpdate() {
    RigidBody* body = Object().GetInParents<RigidBody>();
    if (!body || (body->IsSleeping() && motorTorque == 0)) {
        rollingSpeed = 0;
        return;
    }

    // The transforms may show a pose between two steps.
    const RigidPose hub = RigidPose{body->Position(), body->Rotation()} *
                          (RigidPose::Of(body->GetTransform()).Inverse() * RigidPose::Of(GetTransform()));
    const Vec3 up = hub.rotation * Axis::Up;
    const std::optional<RayHit> ground = FindGround({hub.position + up * radius, -up}, *body);
    grounded = ground.has_value();
    if (!ground) {
        lift = -suspensionDistance;
        rollingSpeed *= brakeTorque > 0 ? 0 : 1 - FreewheelDrag * Time::PhysicsStep;
        return;
    }

    lift = 2 * radius - ground->distance;
    const Vec3 velocity =
        body->VelocityAt(ground->point) - (ground->body ? ground->body->VelocityAt(ground->point) : Vec3());
    const Vec3 along = Normalized(Cross(hub.rotation * Quat::Euler(0, steerAngle, 0) * Axis::Right, ground->normal));
    const Vec3 across = Cross(ground->normal, along);
    rollingSpeed = Dot(velocity, along);

    const float load = Load(*body, -Dot(velocity, ground->normal));
    const Vec2 traction = Traction({rollingSpeed, Dot(velocity, across)}, load, body->Mass() * massShare);
    body->AddForceAt(ground->normal * load + along * traction.x + across * traction.y, ground->point);
}

std::optional<RayHit> WheelCollider::FindGround(const Ray& down, const RigidBody& body) const {
    for (const RayHit& hit :
         Physics::RaycastAll(down, 2 * radius + suspensionDistance, groundLayers, Triggers::Ignore)) {
        if (hit.body != &body && hit.distance > 0) return hit;
    }
    return {};
}

float WheelCollider::Load(const RigidBody& body, float sinkingSpeed) const {
    const float mass = body.Mass() * massShare;
    const float weight = mass * Length(Physics::Gravity());
    const float spring = weight / suspensionDistance;
    const float damper = 2 * dampingRatio * std::sqrt(spring * mass);
    return std::clamp(weight + spring * lift + damper * sinkingSpeed, 0.0f, HeaviestLoad * weight);
}

Vec2 WheelCollider::Traction(const Vec2& velocity, float load, float carriedMass) const {
    const Vec2 toStop = velocity * (-Correction * carriedMass / Time::PhysicsStep);
    const float drive = motorTorque / radius;
    const float brake = brakeTorque / radius + RollingResistance * load;
    const float along = drive + std::clamp(toStop.x - drive, -brake, brake);

    const float slip = std::abs(velocity.y) / std::max(std::abs(velocity.x), WalkingPace);
    const Vec2 grip = load * Vec2(forwardGrip, sidewaysFriction.Evaluate(slip));
    return glm::clamp({along, toStop.y}, -grip, grip);
}

}  // namespace Rubbleyard
