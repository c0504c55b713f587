#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/physics/RigidBody.h"

namespace Rubbleyard {

class ColliderIndex;
class ColliderProxy;
class SimObject;

/// The sphere that a body sweeps ahead of itself: the largest that fits well inside one of its parts.
struct SweptCore {
    /// An index into the object's parts.
    std::size_t part = 0;
    /// The sphere's centre within the object's frame.
    Vec3 center;
    float radius = 0;
};

/// The colliders around the last sweep. The limbs of a ragdoll and the pieces of a blast sweep side by side, and no
/// collider moves while the bodies make ready for a step, so one search serves every sweep that fits inside its box.
class Neighbourhood {
public:
    /// What `index.Within(box, mask)` would give, good until the next call.
    const std::vector<ColliderProxy*>& Within(ColliderIndex& index, const Bounds& box, LayerMask mask);
    /// Colliders may have moved since.
    void Forget() { known = false; }

private:
    Bounds around;
    LayerMask layers;
    std::uint64_t frame = 0;
    bool known = false;
    std::vector<ColliderProxy*> near;
    std::vector<ColliderProxy*> found;
};

/// The core of an object with parts. It holds until the object is built again.
SweptCore CoreOf(const SimObject& object);

/// Brings a body that would pass through something in the coming step up against it at once, so that the step finds an
/// ordinary contact. The library's own remedy leaves out compound shapes and reports no contact.
void PreventTunnelling(SimObject& object, const SweptCore& core, CollisionMode mode, ColliderIndex& index);

}  // namespace Rubbleyard
