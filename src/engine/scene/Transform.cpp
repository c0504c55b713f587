/*
 * Stores a local pose and derives the world matrix and rotation from it on demand. The setters for
 * world values convert them into the parent's space and end in the local setters, which mark this
 * transform and those below it as stale. The next read recomputes, refreshing a stale parent
 * before its child.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

void Transform::SetLocalPosition(const Vec3& position) {
    SetLocalPose(position, localRotation);
}

void Transform::SetLocalRotation(const Quat& rotation) {
    SetLocalPose(localPosition, rotation);
}

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation) {
    // Writing the same pose again must stop here, or it would mark the tree stale and send
    // `OnMoved` for nothing.
    if (position == localPosition && rotation == localRotation) return;
    localPosition = position;
    localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (scale == localScale) return;
    localScale = scale;
    Invalidate();
}

Vec3 Transform::Scale() const {
    // Gives what the column lengths below would: a local scale of -2 counts as 2.
    if (!ParentTransform()) return glm::abs(localScale);
    const Mat4& matrix = LocalToWorld();
    return {Length(matrix[0]), Length(matrix[1]), Length(matrix[2])};
}

void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = ParentTransform();
    // Under a parent turned 90 degrees, a world turn of 120 about the same axis is stored as 30.
    SetLocalRotation(parent ? Quat(glm::normalize(parent->Rotation().Inverse() * rotation)) : rotation);
}

void Transform::SetPose(const Vec3& position, const Quat& rotation) {
    // Neither local value depends on the other, so one write gives what setting them in turn would.
    const Transform* parent = ParentTransform();
    if (!parent) return SetLocalPose(position, rotation);
    SetLocalPose(parent->PointToLocal(position), Quat(glm::normalize(parent->Rotation().Inverse() * rotation)));
}

void Transform::Rotate(const Vec3& localAxis, float degrees) {
    // Multiplying on the right makes the axis one of the object's own; normalizing keeps rounding
    // errors from building up over many turns.
    SetLocalRotation(glm::normalize(localRotation * Quat::AboutAxis(localAxis, degrees)));
}

void Transform::LookAlong(const Vec3& direction, const Vec3& up) {
    if (!IsNearZero(direction)) SetRotation(Quat::LookAlong(direction, up));
}

Vec3 Transform::PointToLocal(const Vec3& point) const {
    const Transform* parent = ParentTransform();
    // The recursion undoes the root's transform first and this one last. At position 1 with scale
    // 2 and no rotation, 5 becomes (5 - 1) / 2 = 2.
    Vec3 local = localRotation.Inverse() * ((parent ? parent->PointToLocal(point) : point) - localPosition);
    // An axis scaled to zero has no inverse, so its coordinate becomes 0 instead of a division by
    // zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
    return local;
}

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = Object().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // Until something reads the world pose again, further moves end here, so several writes in a
    // row send `OnMoved` once.
    if (std::exchange(stale, true)) return;
    SceneObject& object = Object();
    if (object.IsActive()) object.Send(Hook::Moved, &Component::OnMoved);
    for (const SceneObject* child : object.Children()) child->transform.Invalidate();
}

void Transform::Recompute() const {
    localToWorld = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) localToWorld[axis] *= localScale[axis];
    localToWorld[3] = Vec4(localPosition, 1);
    worldRotation = localRotation;
    if (const Transform* parent = ParentTransform()) {
        // `LocalToWorld` refreshes the parent, which is why the next line can read its
        // `worldRotation` directly.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
    stale = false;
}

}  // namespace Rubbleyard
