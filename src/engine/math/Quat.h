#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace Rubbleyard {

/// A rotation. `a * b` turns by `b` first, and `q * v` turns a vector. Angles are degrees.
struct Quat : glm::quat {
    constexpr Quat() : glm::quat(1, 0, 0, 0) {}
    constexpr Quat(const glm::quat& value) : glm::quat(value) {}

    static const Quat Identity;

    /// Turns about the fixed z, x, then y axes. Positive pitch (x) looks down; positive yaw (y) turns right.
    static Quat Euler(float pitch, float yaw, float roll);
    static Quat Euler(const Vec3& angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quat AboutAxis(const Vec3& axis, float angle);
    /// Takes the forward axis to `forward`; the identity when that is zero.
    static Quat LookAlong(const Vec3& forward, const Vec3& up = Axis::Up);
    /// The shortest turn from one direction to another.
    static Quat Between(const Vec3& from, const Vec3& to);

    /// Pitch, yaw and roll, each in 0..360.
    Vec3 EulerAngles() const;
    Quat Inverse() const { return glm::conjugate(*this); }
};

inline constexpr Quat Quat::Identity{};

/// Blends along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Turns one direction towards another and blends their lengths; `t` is clamped to 0..1.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);

/// The angle in degrees of the shortest turn between two rotations or two directions.
float AngleBetween(const Quat& a, const Quat& b);
float AngleBetween(const Vec3& a, const Vec3& b);

}  // namespace Rubbleyard
