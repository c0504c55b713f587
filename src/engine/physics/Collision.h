#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Rubbleyard {

/// Two colliders began or ceased to touch, as one of them sees it. It goes to that collider's object and to its body's.
/// When they part, the vectors are zero.
struct Collision {
    Collider& otherCollider;
    /// Null when the other collider has no body.
    RigidBody* otherBody = nullptr;
    /// The first contact.
    Vec3 point;
    /// Points from the other collider towards the own one.
    Vec3 normal;
    /// The other's velocity less the own, before the impact.
    Vec3 relativeVelocity;
    /// What the step gave the own side, summed over the contacts, as the true masses would have.
    Vec3 impulse;

    /// The other body's object, or the other collider's when it has no body.
    SceneObject& OtherObject() const { return otherBody ? otherBody->Object() : otherCollider.Object(); }
};

}  // namespace Rubbleyard
