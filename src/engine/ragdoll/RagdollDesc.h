#pragma once

#include <vector>

#include "engine/physics/Joint.h"

namespace Rubbleyard {

class Animator;

struct LimbDesc {
    /// The animated bone that the limb stands in for. Its origin is the joint.
    Ref<Transform> bone;
    /// The index of the limb that it hangs on; the pelvis has none.
    std::size_t parent = 0;
    /// A box in the bone's space.
    Vec3 size;
    Vec3 center;
    float mass = 5;
    AngularLimits limits;
};

struct RagdollDesc {
    Ref<Animator> animator;
    /// The pelvis first, and a parent before its children. The bones must stand in their rest pose.
    std::vector<LimbDesc> limbs;
    std::size_t chest = 0;
    std::size_t head = 0;
    Layer limbLayer = Layers::Default;
    /// Carried by every limb, so that what a limb runs into can tell what kind of body it belongs to.
    Tag limbTag = Tags::Untagged;
    /// What the owner is set down on while it follows its fallen body.
    LayerMask ground;
};

}  // namespace Rubbleyard
