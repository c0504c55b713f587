#pragma once

#include <functional>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/internal/ColliderProxy.h"

namespace Rubbleyard {

/// Finds running colliders by place. It is apart from the simulation, which holds only those that can collide.
class ColliderIndex {
public:
    using Found = std::vector<ColliderProxy*>;

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void NoteChanged(ColliderProxy& proxy);
    /// Catches up with the changes. The searches do so by themselves.
    void Refresh();

    std::size_t Count() const { return count; }
    /// Those on a layer of `mask` whose bounds reach into `box`, oldest first.
    Found Within(const Bounds& box, LayerMask mask);
    /// Those on a layer of `mask` whose bounds the line may cross, oldest first.
    Found Along(const Vec3& from, const Vec3& to, LayerMask mask);
    Found All();

private:
    btDbvt tree;
    std::vector<Ref<Collider>> changed;
    std::size_t count = 0;
    std::uint32_t lastId = 0;
};

}  // namespace Rubbleyard
