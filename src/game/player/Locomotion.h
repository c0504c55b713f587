#pragma once

#include "engine/math/Vector.h"

namespace Rubbleyard {

/// This frame's ground speed: that of `velocity`, eased towards `targetSpeed` and snapped to it when close.
float RampSpeed(const Vec3& velocity, float targetSpeed, float speedChangeRate);

/// Jumping and falling on foot.
struct JumpMotion {
    float JumpHeight = 1.2f;
    float Gravity = -15;
    /// Seconds on the ground before the next jump.
    float JumpTimeout = 0.1f;
    /// Seconds in the air before it counts as a fall.
    float FallTimeout = 0.15f;

    float _verticalVelocity = 0;
    float _jumpTimeoutDelta = 0;
    float _fallTimeoutDelta = 0;

    enum class Phase { Grounded, TakingOff, Airborne, FreeFall };

    /// Advances by one frame and says what the body is doing.
    Phase Step(bool grounded, bool jumpHeld);
};

}  // namespace Rubbleyard
