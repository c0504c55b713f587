#pragma once

#include <glm/glm.hpp>

#include "engine/math/Scalar.h"

namespace Rubbleyard {

// All of these start at zero, and the matrix as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Mat4 = glm::mat4;

/// Space is left-handed and measured in metres.
namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
}  // namespace Axis

/// A vector no longer than this has no direction.
inline constexpr float ShortestDirection = 1e-5f;

template <int N>
using VecN = glm::vec<N, float>;

template <int N>
float Dot(const VecN<N>& a, const VecN<N>& b) {
    return glm::dot(a, b);
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

template <int N>
float LengthSquared(const VecN<N>& v) {
    return glm::dot(v, v);
}

template <int N>
float Length(const VecN<N>& v) {
    return glm::length(v);
}

template <int N>
float DistanceSquared(const VecN<N>& a, const VecN<N>& b) {
    return LengthSquared(a - b);
}

template <int N>
float Distance(const VecN<N>& a, const VecN<N>& b) {
    return Length(a - b);
}

template <int N>
bool IsNearZero(const VecN<N>& v) {
    return LengthSquared(v) < ShortestDirection * ShortestDirection;
}

/// The unit vector along `v`, or zero when `v` has no direction.
template <int N>
VecN<N> Normalized(const VecN<N>& v) {
    const float length = Length(v);
    return length > ShortestDirection ? v / length : VecN<N>{};
}

template <int N>
VecN<N> ClampLength(const VecN<N>& v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

/// `v` without its vertical part.
inline Vec3 Horizontal(const Vec3& v) {
    return {v.x, 0, v.z};
}

/// `v` without its part along `normal`, which need not be a unit vector.
inline Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    const float square = LengthSquared(normal);
    return square > 0 ? v - normal * (Dot(v, normal) / square) : v;
}

/// The yaw in degrees of something that faces along `direction`.
inline float YawOf(const Vec3& direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

inline bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace Rubbleyard
