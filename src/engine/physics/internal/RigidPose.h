#pragma once

#include "engine/physics/internal/Tolerances.h"
#include "engine/scene/Transform.h"

namespace Rubbleyard {

/// A position and a rotation, without scale. `a * b` is `b` placed within `a`.
struct RigidPose {
    Vec3 position;
    Quat rotation;

    static RigidPose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }
    static RigidPose LocalOf(const Transform& transform) {
        return {transform.LocalPosition(), transform.LocalRotation()};
    }

    Vec3 operator*(const Vec3& point) const { return position + rotation * point; }
    RigidPose operator*(const RigidPose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    RigidPose Inverse() const { return {rotation.Inverse() * -position, rotation.Inverse()}; }
    bool operator==(const RigidPose&) const = default;

    // The tolerances hide what rounding does to a pose on its way through a hierarchy.
    bool IsAt(const Vec3& other) const {
        return DistanceSquared(position, other) < Tolerances::PoseSlack * Tolerances::PoseSlack;
    }
    bool Faces(const Quat& other) const {
        const glm::quat turn = rotation.Inverse() * other;
        return LengthSquared(Vec3(turn.x, turn.y, turn.z)) < 4e-10f;
    }
    bool IsNear(const RigidPose& other) const { return IsAt(other.position) && Faces(other.rotation); }
};

}  // namespace Rubbleyard
