#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Rubbleyard {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float FullTurn = 360;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends numbers, vectors or colours; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Steps towards `target` by at most `maxStep`, without overshooting.
constexpr float MoveTowards(float current, float target, float maxStep) {
    return std::clamp(target, current - maxStep, current + maxStep);
}

/// Rounds to `decimals` places, halves to the even digit.
float RoundHalfEven(float value, int decimals = 0);

/// The same angle in 0..360.
float WrapDegrees(float angle);

/// The shortest turn from one angle to another, in -180..180.
float DeltaDegrees(float from, float to);

/// One step of a critically damped spring that arrives in about `smoothTime`; `velocity` carries its state.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    return target + (offset + drift) * decay;
}

/// `SmoothDamp` along the shorter way round.
float SmoothDampDegrees(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace Rubbleyard
