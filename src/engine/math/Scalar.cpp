/*
 * Rounding, and angle helpers that all build on `WrapDegrees`.
 */
#include "engine/math/Scalar.h"

namespace Rubbleyard {

float RoundHalfEven(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

float WrapDegrees(float angle) {
    const float wrapped = angle - FullTurn * std::floor(angle / FullTurn);
    // A tiny negative angle such as -1e-9 rounds up to 360 itself, which must read as 0.
    return wrapped < FullTurn ? wrapped : 0;
}

float DeltaDegrees(float from, float to) {
    const float turn = WrapDegrees(to - from);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return turn > FullTurn / 2 ? turn - FullTurn : turn;
}

float SmoothDampDegrees(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // From 350 to 10 the spring aims at 370, so the result can leave 0..360.
    return SmoothDamp(current, current + DeltaDegrees(current, target), velocity, smoothTime, deltaTime);
}

}  // namespace Rubbleyard
