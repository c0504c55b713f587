#pragma once

#include <optional>

#include "engine/physics/Physics.h"

namespace Rubbleyard {

/// A tyre's grip, as a share of its load, by how much it slips: the sideways speed over the forward speed.
/// It rises to the extremum, falls to the asymptote and stays there.
struct WheelFrictionCurve {
    float extremumSlip = 0.2f;
    float extremumValue = 1;
    float asymptoteSlip = 0.5f;
    float asymptoteValue = 0.75f;
    /// Multiplies both values.
    float stiffness = 1;

    float Evaluate(float slip) const;
};

/// A sprung wheel of the rigid body above it. It feels for the ground with a ray, and is itself touched by nothing.
/// Its object marks the hub's place under the body's weight. Lengths are metres, whatever the scale.
class WheelCollider final : public Component {
public:
    float radius = 0.35f;
    /// How far the hub can drop from its place; the spring is slack there.
    float suspensionDistance = 0.12f;
    /// The part of the body's mass that this wheel carries, which sets its spring.
    float massShare = 0.25f;
    /// At 1 the body just does not bounce.
    float dampingRatio = 0.5f;
    /// The most that drive and brake can push with, as a share of the load.
    float forwardGrip = 1.4f;
    WheelFrictionCurve sidewaysFriction;
    /// What it rolls on.
    LayerMask groundLayers = Physics::QueriedLayers;

    /// Newton metres; a positive motor torque drives forwards.
    float motorTorque = 0;
    float brakeTorque = 0;
    /// Degrees to the right.
    float steerAngle = 0;

    bool IsGrounded() const { return grounded; }
    /// Revolutions a minute; negative backwards.
    float Rpm() const;
    /// Where the wheel is to be shown: sprung, steered and spun.
    Vec3 WorldPosition() const;
    Quat WorldRotation() const;

    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    std::optional<RayHit> FindGround(const Ray& down, const RigidBody& body) const;
    float Load(const RigidBody& body, float sinkingSpeed) const;
    /// The tyre's force along the wheel and across it.
    Vec2 Traction(const Vec2& velocity, float load, float carriedMass) const;

    bool grounded = false;
    /// How far the hub is above its place.
    float lift = 0;
    /// Of the tread, in metres a second.
    float rollingSpeed = 0;
    float spinAngle = 0;
};

}  // namespace Rubbleyard
