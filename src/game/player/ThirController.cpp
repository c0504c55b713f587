/*
 * Drives a possessed character: moves and turns the body from the stick, steps the jump, then
 * orbits the camera. The move runs before the jump step, so it uses the vertical velocity left by
 * the frame before. The stick is read relative to the camera's yaw, so orbiting changes where a
 * held stick leads. `Enter` has to run first, as it takes over the camera's yaw and fills the jump
 * timers.
 */
#include "game/player/ThirController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleController.h"
#include "engine/scene/Time.h"
#include "game/characters/CharacterAnimation.h"
#include "game/characters/RagdollDrag.h"
#include "game/player/CharacterThirdController.h"
#include "game/player/ThirdPersonControllerInterface.h"

namespace Rubbleyard {
namespace {

using namespace CharacterAnimation;

constexpr float StillBlend = 0.01f;

}  // namespace

void ThirdCharacterLocomotionController::Enter(CharacterThirdController& controller) {
    // `Turn` sets the pivot's rotation outright, so without this the view would snap to yaw 0 on
    // the first frame.
    orbit.targetYaw = controller.cameraTarget->Rotation().EulerAngles().y;
    jump._jumpTimeoutDelta = jump.JumpTimeout;
    jump._fallTimeoutDelta = jump.FallTimeout;
}

void ThirdCharacterLocomotionController::Update(CharacterThirdController& controller) {
    Move(controller);
    JumpAndGravity(controller);
}

void ThirdCharacterLocomotionController::LateUpdate(CharacterThirdController& controller) {
    orbit.Turn(*controller.cameraTarget);
}

void ThirdCharacterLocomotionController::Move(CharacterThirdController& controller) {
    RagdollDrag& character = *controller.currentCharacter;
    CapsuleController& capsule = *character.m_characterController;
    const auto& panel = controller.currentUserController;
    // Without a panel the stick counts as centred, and the vertical motion still goes on.
    const Vec2 stick = panel ? panel->m_movementDirection() : Vec2();

    const float targetSpeed = IsNearZero(stick) ? 0 : SprintSpeed;
    const float speed = RampSpeed(capsule.Velocity(), targetSpeed, SpeedChangeRate);
    // Closes a share of the gap each frame. At 0.02 s the share is 0.2, so a start from rest gives
    // 1.067, then about 1.92, on the way to 5.335.
    _animationBlend = Lerp(_animationBlend, targetSpeed, Time::Delta() * SpeedChangeRate);
    // The blend only creeps towards 0, so the tail is cut off to let it come to rest.
    if (_animationBlend < StillBlend) _animationBlend = 0;

    const Vec3 heading = Quat::Euler(0, Steer(controller, stick), 0) * Axis::Forward;
    capsule.Move((heading * speed + Axis::Up * jump._verticalVelocity) * Time::Delta());
    character.SetCharacterMovingSpeed(_animationBlend);
    character.GetAnimator().SetFloat(Parameter::MotionSpeed, 1);
}

float ThirdCharacterLocomotionController::Steer(CharacterThirdController& controller, const Vec2& stick) {
    // The body keeps its rotation, and any speed that is left carries on along the last target
    // yaw.
    if (!controller.arming && IsNearZero(stick)) return _targetRotation;

    Transform& body = controller.currentCharacter->GetTransform();
    const float cameraYaw = controller._mainCamera->GetTransform().Rotation().EulerAngles().y;
    // With the camera at a yaw of 30 degrees, a stick pushed straight forward gives 0 + 30, which
    // is where the camera looks.
    const float stickYaw = YawOf({stick.x, 0, stick.y}) + cameraYaw;
    // While aiming, the body faces the aimed point but `stickYaw` is still what is returned.
    // Keeping the two apart is what makes the character strafe.
    _targetRotation = controller.arming ? YawOf(controller.GetArmingPosition() - body.Position()) : stickYaw;
    const float yaw = SmoothDampDegrees(body.Rotation().EulerAngles().y, _targetRotation, _rotationVelocity,
                                        RotationSmoothTime, Time::Delta());
    body.SetRotation(Quat::Euler(0, yaw, 0));
    return stickYaw;
}

void ThirdCharacterLocomotionController::JumpAndGravity(CharacterThirdController& controller) {
    const RagdollDrag& character = *controller.currentCharacter;
    const auto& panel = controller.currentUserController;
    const bool grounded = character.m_characterController->IsGrounded();
    // Stepped every frame, panel or not, since the next `Move` depends on its velocity.
    const JumpMotion::Phase phase = jump.Step(grounded, panel && panel->m_Jump);

    Animator& animator = character.GetAnimator();
    if (grounded) {
        // Written on grounded frames only, so the flag of a take-off holds through the air until a
        // later grounded frame clears it.
        animator.SetBool(Parameter::Jump, phase == JumpMotion::Phase::TakingOff);
        animator.SetBool(Parameter::FreeFall, false);
        animator.SetBool(Parameter::Grounded, true);
    } else if (phase == JumpMotion::Phase::FreeFall) {
        animator.SetBool(Parameter::FreeFall, true);
    }
}

}  // namespace Rubbleyard
