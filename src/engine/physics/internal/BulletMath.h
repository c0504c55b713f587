#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/internal/RigidPose.h"

// The formulas for vectors and rotations are the same in either handedness, so the numbers cross over unchanged.

namespace Rubbleyard {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const RigidPose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), glm::quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace Rubbleyard
