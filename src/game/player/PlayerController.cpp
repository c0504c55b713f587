/*
 * Moves the first-person rig and turns its view, on foot or in flight. Both ways share one
 * horizontal move and one look step, and differ in the vertical speed they supply: walking takes
 * it from the jump motion, flying from two held buttons. Yaw turns the rig itself while pitch
 * turns only the camera target, so looking up or down does not tilt the direction of travel.
 */
#include "game/player/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleController.h"
#include "engine/scene/Time.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/FpsControllerInterface.h"
#include "game/player/ScreenDragListener.h"

namespace Rubbleyard {

namespace {

/// Times the frame's length, this is the climbing speed, which so depends on the frame rate.
constexpr float ClimbRate = 500;

}  // namespace

bool FreelookStrategy::Move(CameraFreelookController& rig, float verticalVelocity) const {
    const Vec2 stick = rig.controllerInterface->m_movementDirection();
    const bool pushed = !IsNearZero(stick);
    CapsuleController& capsule = *rig.m_characterController;
    const float speed = RampSpeed(capsule.Velocity(), pushed ? SprintSpeed : 0, SpeedChangeRate);
    // Normalising drops how far the stick is pushed, so a half push aims for the same speed as a
    // full one.
    const Vec3 direction = Normalized(rig.GetTransform().DirectionToWorld({stick.x, 0, stick.y}));
    capsule.Move((direction * speed + Axis::Up * verticalVelocity) * Time::Delta());
    return pushed;
}

void FreelookStrategy::LateUpdate(CameraFreelookController& rig) {
    const ScreenDragListener& look = *ScreenDragListener::Instance();
    // For example, a drag of (10, 5) at sensitivity 2 with no inversion, in a frame of 0.02 s,
    // gives a yaw of 0.4 and a pitch of -0.2 degrees.
    const Vec2 turn = look.deltaDrag * look.m_Sensitivity() * Vec2(look.invertX(), look.invertY()) * Time::Delta();
    // The clamped value is what gets stored, so dragging on past the limit builds up no excess to
    // undo before the view turns back.
    m_VerticalRot = look.ClampPitch(m_VerticalRot + turn.y);
    if (rig.cameraTarget) rig.cameraTarget->SetLocalRotation(Quat::Euler(m_VerticalRot, 0, 0));
    if (turn.x != 0) rig.GetTransform().Rotate(Axis::Up, turn.x);
}

void FreelookStrategy::LevelView(CameraFreelookController& rig) {
    // The stored pitch has to be cleared with the target, or the next `LateUpdate` would bring the
    // old tilt back.
    m_VerticalRot = 0;
    if (rig.cameraTarget) rig.cameraTarget->SetLocalRotation(Quat::Identity);
}

void FpsController::Update(CameraFreelookController& rig) {
    // Must come before `Move`, which uses the vertical velocity that this step leaves in `jump`.
    const JumpMotion::Phase phase = jump.Step(rig.m_characterController->IsGrounded(), rig.controllerInterface->m_Jump);
    if (phase == JumpMotion::Phase::TakingOff) rig.fps_arm_animator->SetTrigger("jump");
    rig.fps_arm_animator->SetBool("isMoving", Move(rig, jump._verticalVelocity));
}

void SanboxController::Enter(CameraFreelookController& rig) {
    // Flying never writes this flag again, so one left on by walking would stay on for the whole
    // flight.
    rig.fps_arm_animator->SetBool("isMoving", false);
}

void SanboxController::Update(CameraFreelookController& rig) {
    const FpsControllerInterface& panel = *rig.controllerInterface;
    // Up wins when both buttons are held. In a frame of 0.02 s the climbing speed is 500 * 0.02 =
    // 10, and `Move` makes that a rise of 0.2.
    const float climb = panel.UpHolding ? ClimbRate : panel.DownHolding ? -ClimbRate : 0;
    Move(rig, climb * Time::Delta());
}

}  // namespace Rubbleyard
