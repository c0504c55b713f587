#include "engine/physics/internal/ColliderIndex.h"

#include <bit>

#include "engine/physics/internal/BulletMath.h"

namespace Rubbleyard {
namespace {

/// How far a collider can move before the tree has to change.
constexpr float LeafMargin = 0.1f;
constexpr float RoundingSlack = 1e-3f;

btDbvtVolume VolumeOf(const Bounds& box) {
    return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

}  // namespace

void ColliderIndex::Shelf::Refresh() {
    for (ColliderProxy* proxy : moved) {
        proxy->placeAmongMoved.reset();
        btDbvtVolume volume = VolumeOf(proxy->Geometry().bounds);
        if (proxy->leaf) {
            tree.update(proxy->leaf, volume, LeafMargin);
        } else {
            proxy->leaf = tree.insert(volume, proxy);
        }
    }
    moved.clear();
}

void ColliderIndex::Shelf::Remove(ColliderProxy& proxy) {
    if (proxy.leaf) tree.remove(std::exchange(proxy.leaf, nullptr));
    if (!proxy.placeAmongMoved) return;
    moved.back()->placeAmongMoved = proxy.placeAmongMoved;
    moved[*proxy.placeAmongMoved] = moved.back();
    moved.pop_back();
    proxy.placeAmongMoved.reset();
}

void ColliderIndex::Add(ColliderProxy& proxy) {
    proxy.id = ++lastId;
    ++count;
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    shelves.at(proxy.layer).Remove(proxy);
    proxy.id = 0;
    --count;
}

void ColliderIndex::NoteMoved(ColliderProxy& proxy) {
    if (proxy.placeAmongMoved) return;
    std::vector<ColliderProxy*>& moved = shelves.at(proxy.layer).moved;
    proxy.placeAmongMoved = static_cast<std::uint32_t>(moved.size());
    moved.push_back(&proxy);
}

void ColliderIndex::UpdateLinks() {
    for (const Ref<Collider>& collider : rearranged) {
        if (!collider || collider->Proxy().id == 0) continue;
        ColliderProxy& proxy = collider->Proxy();
        shelves.at(proxy.layer).Remove(proxy);
        proxy.UpdateLinks();
        used = used | LayerMask{proxy.layer};
        NoteMoved(proxy);
    }
    rearranged.clear();
}

template <class Reaches>
ColliderIndex::Found ColliderIndex::Search(LayerMask mask, Reaches reaches) {
    UpdateLinks();
    for (std::uint32_t layers = (mask & used).Bits(); layers != 0; layers &= layers - 1) {
        Shelf& shelf = shelves[std::countr_zero(layers)];
        shelf.Refresh();
        if (shelf.tree.m_root) unvisited.push_back(shelf.tree.m_root);
    }
    Found found;
    while (!unvisited.empty()) {
        const btDbvtNode& node = *unvisited.back();
        unvisited.pop_back();
        if (!reaches(node.volume)) continue;
        if (node.isleaf()) {
            found.push_back(static_cast<ColliderProxy*>(node.data));
        } else {
            for (const btDbvtNode* child : node.childs) unvisited.push_back(child);
        }
    }
    std::ranges::sort(found, {}, &ColliderProxy::id);
    return found;
}

ColliderIndex::Found ColliderIndex::Within(const Bounds& box, LayerMask mask) {
    Found found = Search(mask, [wanted = VolumeOf(box)](const btDbvtVolume& node) { return Intersect(wanted, node); });
    std::erase_if(found, [&](ColliderProxy* proxy) { return !Intersect(proxy->Geometry().bounds, box); });
    return found;
}

ColliderIndex::Found ColliderIndex::Along(const Vec3& from, const Vec3& to, LayerMask mask) {
    if (IsNearZero(to - from) || !IsFinite(to - from)) return {};
    const btDbvtVolume around = VolumeOf({glm::min(from, to), glm::max(from, to)});
    const Vec3 way = Normalized(to - from);
    const Vec3 wayLength = glm::abs(way);
    return Search(mask, [&](const btDbvtVolume& node) {
        if (!Intersect(around, node)) return false;
        // Seen along the line, it has to pass within the box's outline.
        const Vec3 miss = glm::abs(Cross(way, FromBullet(node.Center()) - from));
        const Vec3 half = FromBullet(node.Extents()) + RoundingSlack;
        return miss.x <= half.y * wayLength.z + half.z * wayLength.y &&
               miss.y <= half.x * wayLength.z + half.z * wayLength.x &&
               miss.z <= half.x * wayLength.y + half.y * wayLength.x;
    });
}

ColliderIndex::Found ColliderIndex::All() {
    return Search(LayerMask::All(), [](const btDbvtVolume&) { return true; });
}

}  // namespace Rubbleyard
