#pragma once

#include <memory>

#include "engine/physics/Joint.h"
#include "engine/physics/internal/RigidPose.h"

class btTypedConstraint;

namespace Rubbleyard {

class PhysicsSystem;

/// What physics keeps for a joint. The constraint exists only while both bodies are simulated, and is made anew when
/// either of them is.
class JointProxy {
public:
    JointProxy(Joint& joint, const JointDesc& jointSettings);
    ~JointProxy();

    /// Takes how the two bodies stand now as the rest pose.
    void CaptureRestPose();
    void BeforeStep();
    /// Drops the constraint until the next step.
    void Release();
    void WakeBodies();
    bool IsBroken() const;

private:
    void Make(BodyProxy& own, BodyProxy& connected);

    Joint& owner;
    const JointDesc& settings;
    PhysicsSystem& system;
    /// The joint's frame within the pose of each object.
    RigidPose inOwn;
    RigidPose inConnected;
    BodyProxy* ownBody = nullptr;
    BodyProxy* connectedBody = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    bool broken = false;
};

}  // namespace Rubbleyard
