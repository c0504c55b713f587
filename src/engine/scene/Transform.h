#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace Rubbleyard {

/// Where a scene object is. Every object has exactly one; what is not called local is in world space.
class Transform final : public Component {
public:
    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalPose(const Vec3& position, const Quat& rotation);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const {
        Refresh();
        return worldRotation;
    }
    /// The length in the world of each local axis.
    Vec3 Scale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    /// Moves by a world-space offset.
    void Translate(const Vec3& offset) { SetPosition(Position() + offset); }
    /// Turns about one of the object's own axes.
    void Rotate(const Vec3& localAxis, float degrees);
    /// Faces along `direction`; a zero direction changes nothing.
    void LookAlong(const Vec3& direction, const Vec3& up = Axis::Up);
    void LookAt(const Vec3& point) { LookAlong(point - Position()); }

    const Mat4& LocalToWorld() const {
        Refresh();
        return localToWorld;
    }
    Vec3 PointToWorld(const Vec3& point) const { return LocalToWorld() * Vec4(point, 1); }
    Vec3 PointToLocal(const Vec3& point) const;
    /// Directions are turned but not scaled.
    Vec3 DirectionToWorld(const Vec3& direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(const Vec3& direction) const { return Rotation().Inverse() * direction; }

private:
    friend class SceneObject;
    Transform() = default;

    const Transform* ParentTransform() const;
    void Invalidate();
    void Recompute() const;
    void Refresh() const {
        if (stale) Recompute();
    }

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};

    // Everything below a stale transform is stale too, so moving a tree skips the branches that nobody reads.
    mutable bool stale = true;
    mutable Quat worldRotation;
    mutable Mat4 localToWorld;
};

}  // namespace Rubbleyard
