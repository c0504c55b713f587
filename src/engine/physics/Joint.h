#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/physics/RigidBody.h"

namespace Rubbleyard {

class JointProxy;

/// How far a joint's own body may turn from its rest pose, in degrees about the x, y and z axes of the joint's frame.
/// Equal ends lock an axis. Keep y well within 90 degrees either way, and give the widest swing to x.
struct AngularLimits {
    Vec3 min;
    Vec3 max;
};

struct JointDesc {
    /// With none, the joint does nothing.
    Ref<RigidBody> connectedBody;
    /// The pivot, local to the joint's object.
    Vec3 anchor;
    /// The pivot, local to the connected body's object. Unset, it is wherever `anchor` is in the rest pose.
    std::optional<Vec3> connectedAnchor;
    /// The axes of the limits, local to the joint's object.
    Quat frame;
    /// Unset, the bodies turn freely about the pivot.
    std::optional<AngularLimits> limits;
    /// With limits: the torque, in newton metres, with which the joint resists being turned.
    float frictionTorque = 0;
    /// Without limits: angular drag on the connected body, so that it does not swing for ever.
    float swingDrag = 0;
    /// Without limits: the most that the joint accelerates the connected body by, so that it cannot drag it through
    /// a wall.
    float maxAcceleration = std::numeric_limits<float>::infinity();
    /// The load, in newtons, at which the joint gives way for good.
    float breakForce = std::numeric_limits<float>::infinity();
    bool collideConnected = false;
};

/// Pins the body beside it to another body. The rest pose is how the two stand when the joint is created or connected.
class Joint final : public Component {
public:
    explicit Joint(const JointDesc& desc = {});
    ~Joint() override;

    RigidBody* ConnectedBody() const { return settings.connectedBody.Get(); }
    /// Takes hold of `body`, at a point local to its object if one is given. Null lets go. This mends a broken joint.
    void Connect(RigidBody* body, const std::optional<Vec3>& connectedAnchor = {});

    /// At 0 the joint breaks in the next step.
    void SetBreakForce(float force);
    bool IsBroken() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    JointDesc settings;
    std::unique_ptr<JointProxy> proxy;
};

}  // namespace Rubbleyard
