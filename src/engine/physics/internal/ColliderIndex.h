#pragma once

#include <array>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/internal/ColliderProxy.h"

namespace Rubbleyard {

/// A line as the index tests it, so that one search can serve many lines near each other.
class LineProbe {
public:
    LineProbe(const Vec3& from, const Vec3& to);

    /// The index finds nothing along a line of no length.
    bool IsEmpty() const { return empty; }
    /// Every collider that the index finds along the line has bounds that reach into this box.
    const Bounds& Around() const { return slackAround; }
    /// Whether the index finds this collider, one of those `Within` a box around `Around`, along the line.
    bool Finds(ColliderProxy& proxy) const;

private:
    friend class ColliderIndex;

    /// Whether the line may pass through a leaf or branch of the tree.
    bool Reaches(const btDbvtVolume& node) const;
    bool ReachesBounds(const Bounds& bounds) const;

    Vec3 from;
    Vec3 way;
    btDbvtVolume aroundVolume;
    Bounds slackAround;
    bool empty = false;
};

/// Finds running colliders by place. It is apart from the simulation, which holds only those that can collide.
/// Each layer has a tree of its own, so that a cloud of debris costs nothing to the searches that leave it out.
class ColliderIndex {
public:
    using Found = std::vector<ColliderProxy*>;

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// Its bounds may have changed.
    void NoteMoved(ColliderProxy& proxy);
    /// Its layer or its body may have changed.
    void NoteRearranged(ColliderProxy& proxy) { rearranged.emplace_back(proxy.collider); }
    /// Brings every collider's layer and body up to date. The searches do so by themselves.
    void UpdateLinks();

    std::size_t Count() const { return count; }
    /// Those on a layer of `mask` whose bounds reach into `box`, oldest first.
    Found Within(const Bounds& box, LayerMask mask);
    /// Those on a layer of `mask` whose bounds the line may cross, oldest first.
    Found Along(const Vec3& from, const Vec3& to, LayerMask mask);
    Found All();

private:
    struct Shelf {
        btDbvt tree;
        /// Those whose leaf is missing or out of date. Each knows its place in this list.
        std::vector<ColliderProxy*> moved;

        void Refresh();
        void Remove(ColliderProxy& proxy);
    };

    /// Those on a layer of `mask` for whose leaf, and every branch above it, `reaches` holds.
    template <class Reaches>
    Found Search(LayerMask mask, Reaches reaches);

    std::array<Shelf, LayerCount> shelves;
    /// The layers that have had a collider.
    LayerMask used;
    std::vector<Ref<Collider>> rearranged;
    std::vector<const btDbvtNode*> unvisited;
    std::size_t count = 0;
    std::uint32_t lastId = 0;
};

}  // namespace Rubbleyard
