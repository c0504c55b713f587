#pragma once

#include <memory>
#include <optional>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

class BodyProxy;

/// What the vector given to `AddForce` and its kin means.
enum class ForceMode {
    /// Newtons, for one step.
    Force,
    /// Newton seconds.
    Impulse,
    /// Metres a second, whatever the mass.
    VelocityChange,
    /// Metres a second squared, for one step, whatever the mass.
    Acceleration,
};

/// The world axes along and about which a body may not move. Combine them with `|`.
enum class Constraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    /// The body then follows its transform, as a kinematic one does.
    FreezeAll = 63,
};

constexpr Constraints operator|(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether the transform shows the last step's pose, or glides between the last two.
enum class Interpolation { None, Interpolate };

/// What a fast body cannot pass through: whatever is not dynamic, or anything at all.
enum class CollisionMode { Discrete, Continuous };

struct RigidBodyDesc {
    float mass = 1;
    /// The share of the velocity that is lost in a second, taken a step at a time.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Moved by its transform or by `MoveTo`, never by forces.
    bool kinematic = false;
    bool useGravity = true;
    Constraints constraints = Constraints::None;
    Interpolation interpolation = Interpolation::Interpolate;
    CollisionMode collisionMode = CollisionMode::Discrete;
    /// In metres along the object's axes, whatever its scale. Unset, it is the middle of the colliders.
    std::optional<Vec3> centerOfMass;
    /// Above 1 the body is harder to turn than its shape suggests, which steadies chains of joints.
    float inertiaScale = 1;
    /// Once still, it rests as firmly as the ground, even while what it touches moves on, until a push, a knock or a
    /// change beneath it wakes it. A heap of rubble then costs little more than its top.
    bool restsAlone = false;
};

/// Lets physics move its object. Its colliders are those at or below it that have no nearer body.
/// Setting the transform teleports the body and keeps its velocity.
class RigidBody final : public Component {
public:
    explicit RigidBody(const RigidBodyDesc& desc = {});
    ~RigidBody() override;

    /// The body has fallen out of the world and is simulated no further. If its object is a root, that is destroyed.
    Event<> onFellOut;

    const RigidBodyDesc& Settings() const { return settings; }
    float Mass() const { return settings.mass; }
    bool IsKinematic() const { return settings.kinematic; }
    /// Neither kinematic nor frozen on all axes.
    bool IsDynamic() const { return !settings.kinematic && settings.constraints != Constraints::FreezeAll; }

    void SetMass(float mass);
    void SetAngularDrag(float angularDrag);
    void SetKinematic(bool kinematic);
    void SetUseGravity(bool useGravity);
    void SetConstraints(Constraints constraints);
    void SetCenterOfMass(const Vec3& localCenter);

    /// The object's pose as physics has it; an interpolated transform lags behind it by up to a step.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 WorldCenterOfMass() const;

    /// Of the centre of mass. It is lost when the body stops being dynamic or is hidden.
    Vec3 Velocity() const;
    /// Radians a second about a world axis.
    Vec3 AngularVelocity() const;
    Vec3 VelocityAt(const Vec3& worldPoint) const;
    void SetVelocity(const Vec3& velocity);
    void SetAngularVelocity(const Vec3& radiansPerSecond);

    /// Forces take effect in the next step, if the body is dynamic by then.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAt(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    /// Sets the transform now. A kinematic body covers the way during the next step, and so pushes what it meets and
    /// pulls what is joined to it; a dynamic one is teleported.
    void MoveTo(const Vec3& position);
    void MoveTo(const Vec3& position, const Quat& rotation);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// For the engine itself.
    BodyProxy& Proxy() const;

private:
    template <class T>
    void Change(T& setting, const T& value);

    RigidBodyDesc settings;
    mutable std::unique_ptr<BodyProxy> proxy;
};

}  // namespace Rubbleyard
