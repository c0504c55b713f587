/*
 * Reads the controls each frame and keeps them in fields, from which the physics step works out
 * its forces. The frame update also checks the ground and turns the view, and the heading from
 * that turn steers the push. Contact with the ground counts at once, while its loss takes effect
 * only after a delay.
 */
#include "game/demos/Movement.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace Rubbleyard::Kelmora {
namespace {

constexpr float SteepestPitch = 90;
/// A bump does not count as leaving the ground.
constexpr float GroundGrace = 0.2f;
/// Longer than the grace, so that one jump cannot lead to a second in the air.
constexpr float JumpPause = 0.4f;
/// The share of the missing velocity that is made up in a second.
constexpr float Grip = 10;

}  // namespace

void Movement::OnStart() {
    Time::SetScale(1);
}

void Movement::OnUpdate() {
    axes = controls->joystick->Direction();
    jumping = controls->jump->IsPressed();
    CheckGround();
    Look();
}

void Movement::OnFixedUpdate() {
    auto& body = Require<RigidBody>();
    // The push shrinks as the wanted speed is neared, and brakes when the stick is released. From
    // rest at full stick, 5 missing times a grip of 10 gives 50 metres a second squared, or 10 in
    // the air with a drag of 0.8.
    const Vec2 missing = axes * speed - FindVelRelativeToLook();
    const Vec3 push = ProjectOnPlane(Heading() * Vec3(missing.x, 0, missing.y), groundNormal);
    body.AddForce(push * Grip * (grounded ? 1 : 1 - airDrag), ForceMode::Acceleration);
    if (jumping && grounded && readytojump) Jump();
}

Vec2 Movement::FindVelRelativeToLook() const {
    const Vec3 velocity = Heading().Inverse() * Require<RigidBody>().Velocity();
    return {velocity.x, velocity.z};
}

float Movement::GetFallSpeed() const {
    return Require<RigidBody>().Velocity().y;
}

void Movement::Look() {
    const Vec2 turn = controls->TakeLook() * mousesensitivity;
    yaw = WrapDegrees(yaw + turn.x);
    // Yaw may go round without end and is wrapped; pitch stops at straight up and straight down.
    pitch = std::clamp(pitch - turn.y, -SteepestPitch, SteepestPitch);
    cam->SetRotation(Quat::Euler(pitch, yaw, 0));
}

void Movement::CheckGround() {
    const Vec3 feet = GetTransform().Position();
    const auto isOther = [this](const Collider* collider) { return !collider->Object().IsWithin(Object()); };
    if (std::ranges::any_of(Physics::OverlapSphere(feet, groundheckradius, groundlayer, Triggers::Ignore), isOther)) {
        // Starts above the feet so that a surface level with them is still met. The added length
        // makes up for that.
        const Ray down{feet + Axis::Up * groundheckradius, Axis::Down};
        const auto hit = Physics::Raycast(down, groundheckradius + groundcheckrange, groundlayer, Triggers::Ignore);
        groundNormal = hit ? hit->normal : Axis::Up;
        grounded = true;
        // Touching ground again within the grace calls off the pending loss.
        if (std::exchange(leavingGround, false)) CancelCalls(&Movement::ResetGround);
    } else if (grounded && !std::exchange(leavingGround, true)) {
        CallLater(&Movement::ResetGround, GroundGrace);
    }
}

void Movement::ResetGround() {
    grounded = false;
    leavingGround = false;
    groundNormal = Axis::Up;
}

void Movement::Jump() {
    readytojump = false;
    // Taking off the present vertical speed makes each jump equally strong: falling at 2 with a
    // force of 5 adds 7, and the walker leaves at 5.
    Require<RigidBody>().AddForce(Axis::Up * (jumpforce - GetFallSpeed()), ForceMode::VelocityChange);
    CallLater(&Movement::ResetJump, JumpPause);
}

}  // namespace Rubbleyard::Kelmora
