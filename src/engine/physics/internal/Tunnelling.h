#pragma once

#include "engine/physics/RigidBody.h"

namespace Rubbleyard {

class ColliderIndex;
class SimObject;

/// The sphere that a body sweeps ahead of itself: the largest that fits well inside one of its parts.
struct SweptCore {
    /// An index into the object's parts.
    std::size_t part = 0;
    /// The sphere's centre within the object's frame.
    Vec3 center;
    float radius = 0;
};

/// The core of an object with parts. It holds until the object is built again.
SweptCore CoreOf(const SimObject& object);

/// Brings a body that would pass through something in the coming step up against it at once, so that the step finds an
/// ordinary contact. The library's own remedy leaves out compound shapes and reports no contact.
void PreventTunnelling(SimObject& object, const SweptCore& core, CollisionMode mode, ColliderIndex& index);

}  // namespace Rubbleyard
