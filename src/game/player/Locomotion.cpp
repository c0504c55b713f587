/*
 * Works out walking speed and vertical velocity frame by frame; moving the body is left to the
 * caller. Step expects one call per frame, since its timers count down by the frame's time.
 */
#include "game/player/Locomotion.h"

#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

constexpr float SpeedSnap = 0.1f;
constexpr int SpeedDecimals = 3;
/// Keeps a standing body pressed to the ground.
constexpr float GroundedVelocity = -2;
constexpr float TerminalVelocity = 53;

}  // namespace

float RampSpeed(const Vec3& velocity, float targetSpeed, float speedChangeRate) {
    const float speed = Length(Horizontal(velocity));
    // Easing alone would only creep closer to the target. Further away, with speed 2, target 6,
    // rate 10 and a frame of 0.02 seconds, the result is 2.8.
    if (std::abs(speed - targetSpeed) <= SpeedSnap) return targetSpeed;
    return RoundHalfEven(Lerp(speed, targetSpeed, Time::Delta() * speedChangeRate), SpeedDecimals);
}

JumpMotion::Phase JumpMotion::Step(bool grounded, bool jumpHeld) {
    Phase phase = grounded ? Phase::Grounded : Phase::Airborne;
    if (grounded) {
        _fallTimeoutDelta = FallTimeout;
        if (_verticalVelocity < 0) _verticalVelocity = GroundedVelocity;
        if (jumpHeld && _jumpTimeoutDelta <= 0) {
            // The take-off speed that just reaches JumpHeight: 1.2 * -2 * -15 is 36, so 6. Gravity
            // must be negative.
            _verticalVelocity = std::sqrt(JumpHeight * -2 * Gravity);
            phase = Phase::TakingOff;
        }
        if (_jumpTimeoutDelta >= 0) _jumpTimeoutDelta -= Time::Delta();
    } else {
        // Refilled throughout the flight, so the wait for the next jump starts at landing.
        _jumpTimeoutDelta = JumpTimeout;
        if (_fallTimeoutDelta >= 0) {
            _fallTimeoutDelta -= Time::Delta();
        } else {
            phase = Phase::FreeFall;
        }
    }
    if (_verticalVelocity < TerminalVelocity) _verticalVelocity += Gravity * Time::Delta();
    return phase;
}

}  // namespace Rubbleyard
