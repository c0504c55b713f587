/*
 * Builds rotations, reads them back as angles, and measures and blends them. `LookAlong` and the
 * vector `Slerp` fall back on `Between`, which itself turns through `AboutAxis`. Input without a
 * direction yields the identity or a plain blend, so that no division by a zero length spreads
 * NaN.
 */
#include "engine/math/Quat.h"

namespace Rubbleyard {
namespace {

// The helper axis must not be parallel to `direction`, or the cross product vanishes; near the
// vertical, `Forward` replaces `Up`.
Vec3 AnyPerpendicular(const Vec3& direction) {
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Forward, direction));
}

}  // namespace

Quat Quat::Euler(float pitch, float yaw, float roll) {
    return AboutAxis(Axis::Up, yaw) * AboutAxis(Axis::Right, pitch) * AboutAxis(Axis::Forward, roll);
}

Quat Quat::AboutAxis(const Vec3& axis, float angle) {
    return IsNearZero(axis) ? Identity : Quat(glm::angleAxis(Radians(angle), glm::normalize(axis)));
}

Quat Quat::LookAlong(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (IsNearZero(z)) return Identity;
    const Vec3 x = Normalized(Cross(up, z));
    // Looking along `up` leaves no sideways axis to build from, so the shortest turn is taken
    // instead.
    if (IsNearZero(x)) return Between(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat Quat::Between(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (IsNearZero(a) || IsNearZero(b)) return Identity;
    const Vec3 axis = Cross(a, b);
    // Opposite directions have no cross product but still need 180 degrees, about any
    // perpendicular. For equal directions the angle is 0 and the axis does not matter.
    return AboutAxis(IsNearZero(axis) ? AnyPerpendicular(a) : axis, AngleBetween(a, b));
}

Vec3 Quat::EulerAngles() const {
    const Vec3 right = *this * Axis::Right;
    const Vec3 up = *this * Axis::Up;
    const Vec3 forward = *this * Axis::Forward;
    const float level = Length(Horizontal(forward));
    // `level` is never negative, so pitch stays within 90 degrees of level: `Euler(100, 0, 0)`
    // reads back as 80, 180, 180, which is the same rotation.
    const float pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
    constexpr float Vertical = 1e-4f;
    const float yaw = level > Vertical ? std::atan2(forward.x, forward.z) : std::atan2(-right.z, right.x);
    const float roll = level > Vertical ? std::atan2(right.y, up.y) : 0;

    // Rounding noise just below zero must not read as 360.
    const auto readable = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : WrapDegrees(Degrees(angle)); };
    return {readable(pitch), readable(yaw), readable(roll)};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp<float, glm::defaultp>(from, to, Clamp01(t)));
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    if (IsNearZero(from) || IsNearZero(to)) return Lerp(from, to, t);
    const Quat turn = Slerp(Quat::Identity, Quat::Between(from, to), t);
    // Direction and length blend separately: halfway from (2, 0, 0) to (0, 0, 4) is 45 degrees
    // round with length 3.
    return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

float AngleBetween(const Quat& a, const Quat& b) {
    const Quat turn = a.Inverse() * b;
    // A quaternion and its negative are the same rotation; the absolute `w` picks the shorter
    // reading, 10 degrees rather than 350.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    // Both arguments scale with the two lengths, so the vectors need not be units.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

}  // namespace Rubbleyard
