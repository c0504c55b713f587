/*
 * Keeps a joint's settings and leaves the work to its proxy, which exists from construction on.
 * Creating or connecting captures the rest pose, enabling adds the proxy to the physics system,
 * and disabling releases it before removing it.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/internal/JointProxy.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace Rubbleyard {

Joint::Joint(const JointDesc& desc) : settings(desc), proxy(std::make_unique<JointProxy>(*this, settings)) {}

Joint::~Joint() = default;

void Joint::Connect(RigidBody* body, const std::optional<Vec3>& connectedAnchor) {
    settings.connectedBody = body;
    settings.connectedAnchor = connectedAnchor;
    proxy->CaptureRestPose();
}

void Joint::SetBreakForce(float force) {
    // Setting the same force again leaves the proxy as it is.
    if (std::exchange(settings.breakForce, force) != force) proxy->Release();
}

bool Joint::IsBroken() const {
    return proxy->IsBroken();
}

void Joint::OnCreate() {
    proxy->CaptureRestPose();
}

void Joint::OnEnable() {
    Use<PhysicsSystem>().Add(*proxy);
}

void Joint::OnDisable() {
    proxy->Release();
    Use<PhysicsSystem>().Remove(*proxy);
}

}  // namespace Rubbleyard
