#include "engine/physics/internal/ColliderIndex.h"

#include <bit>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/Tolerances.h"

namespace Rubbleyard {
namespace {

/// How far a collider can move before the tree has to change.
constexpr float LeafMargin = 0.3f;
/// A leaf that has to change reaches this many times the collider's last move ahead of it.
constexpr float LeadingMoves = 6;
/// A longer move is a jump, not a motion to foresee.
constexpr float LongestLeadingMove = 2;

btDbvtVolume VolumeOf(const Bounds& box) {
    return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

/// Whether the line may cross the box, seen along it: it has to pass within the box's outline.
bool MayCross(const Vec3& from, const Vec3& way, const Vec3& center, const Vec3& extents) {
    const Vec3 wayLength = glm::abs(way);
    const Vec3 miss = glm::abs(Cross(way, center - from));
    const Vec3 half = extents + Tolerances::IndexSlack;
    return miss.x <= half.y * wayLength.z + half.z * wayLength.y &&
           miss.y <= half.x * wayLength.z + half.z * wayLength.x &&
           miss.z <= half.x * wayLength.y + half.y * wayLength.x;
}

}  // namespace

LineProbe::LineProbe(const Vec3& start, const Vec3& end) : from(start) {
    empty = IsNearZero(end - start) || !IsFinite(end - start);
    if (empty) return;
    const Bounds around{glm::min(start, end), glm::max(start, end)};
    aroundVolume = VolumeOf(around);
    // A leaf reaches beyond its collider.
    slackAround = {around.min - Tolerances::IndexSlack, around.max + Tolerances::IndexSlack};
    way = Normalized(end - start);
}

bool LineProbe::Finds(ColliderProxy& proxy) const {
    // A branch holds its leaves, so the line reaches it when it reaches the leaf.
    return proxy.leaf && Reaches(proxy.leaf->volume) && ReachesBounds(proxy.WorldBounds());
}

bool LineProbe::Reaches(const btDbvtVolume& node) const {
    return Intersect(aroundVolume, node) && MayCross(from, way, FromBullet(node.Center()), FromBullet(node.Extents()));
}

bool LineProbe::ReachesBounds(const Bounds& bounds) const {
    return Intersect(bounds, slackAround) && MayCross(from, way, bounds.Center(), bounds.Extents());
}

void ColliderIndex::Shelf::Refresh() {
    for (ColliderProxy* proxy : moved) {
        proxy->placeAmongMoved.reset();
        const Bounds& bounds = proxy->WorldBounds();
        const Vec3 center = bounds.Center();
        const Vec3 move = center - std::exchange(proxy->lastCenter, center);
        // The copy of the leaf's bounds spares a visit to the tree's memory for most moves.
        if (proxy->leaf && proxy->leafBounds.Contains(bounds)) continue;
        btDbvtVolume volume = VolumeOf(bounds);
        if (proxy->leaf) {
            // A steady mover then changes the tree every few moves rather than at each.
            const Vec3 lead = Length(move) <= LongestLeadingMove ? move * LeadingMoves : Vec3();
            tree.update(proxy->leaf, volume, ToBullet(lead), LeafMargin);
        } else {
            proxy->leaf = tree.insert(volume, proxy);
        }
        proxy->leafBounds = {FromBullet(proxy->leaf->volume.Mins()), FromBullet(proxy->leaf->volume.Maxs())};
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
    std::erase_if(found, [&](ColliderProxy* proxy) { return !Intersect(proxy->WorldBounds(), box); });
    return found;
}

ColliderIndex::Found ColliderIndex::Along(const Vec3& from, const Vec3& to, LayerMask mask) {
    const LineProbe line(from, to);
    if (line.IsEmpty()) return {};
    Found found = Search(mask, [&](const btDbvtVolume& node) { return line.Reaches(node); });
    std::erase_if(found, [&](ColliderProxy* proxy) { return !line.ReachesBounds(proxy->WorldBounds()); });
    return found;
}

ColliderIndex::Found ColliderIndex::All() {
    return Search(LayerMask::All(), [](const btDbvtVolume&) { return true; });
}

}  // namespace Rubbleyard
