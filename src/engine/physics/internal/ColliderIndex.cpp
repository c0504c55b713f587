#include "engine/physics/internal/ColliderIndex.h"

#include "engine/physics/internal/BulletMath.h"

namespace Rubbleyard {
namespace {

/// How far a collider can move before the tree has to change.
constexpr float LeafMargin = 0.1f;

btDbvtVolume VolumeOf(const Bounds& box) {
    return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

class Collector final : public btDbvt::ICollide {
public:
    explicit Collector(LayerMask layers) : mask(layers) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        if (mask.Contains(proxy->layer)) found.push_back(proxy);
    }

    ColliderIndex::Found Take() {
        std::ranges::sort(found, {}, &ColliderProxy::id);
        return std::move(found);
    }

private:
    LayerMask mask;
    ColliderIndex::Found found;
};

}  // namespace

void ColliderIndex::Add(ColliderProxy& proxy) {
    proxy.id = ++lastId;
    ++count;
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    if (proxy.leaf) tree.remove(std::exchange(proxy.leaf, nullptr));
    proxy.id = 0;
    --count;
}

void ColliderIndex::NoteChanged(ColliderProxy& proxy) {
    if (!std::exchange(proxy.awaitsIndex, true)) changed.emplace_back(proxy.collider);
}

void ColliderIndex::Refresh() {
    for (const Ref<Collider>& collider : changed) {
        if (!collider) continue;
        ColliderProxy& proxy = collider->Proxy();
        proxy.awaitsIndex = false;
        if (proxy.id == 0) continue;
        proxy.UpdateLinks();
        btDbvtVolume volume = VolumeOf(proxy.Geometry().bounds);
        if (proxy.leaf) {
            tree.update(proxy.leaf, volume, LeafMargin);
        } else {
            proxy.leaf = tree.insert(volume, &proxy);
        }
    }
    changed.clear();
}

ColliderIndex::Found ColliderIndex::Within(const Bounds& box, LayerMask mask) {
    Refresh();
    Collector collector(mask);
    tree.collideTV(tree.m_root, VolumeOf(box), collector);
    Found found = collector.Take();
    std::erase_if(found, [&](ColliderProxy* proxy) { return !Intersect(proxy->Geometry().bounds, box); });
    return found;
}

ColliderIndex::Found ColliderIndex::Along(const Vec3& from, const Vec3& to, LayerMask mask) {
    Refresh();
    Collector collector(mask);
    if (!IsNearZero(to - from)) btDbvt::rayTest(tree.m_root, ToBullet(from), ToBullet(to), collector);
    return collector.Take();
}

ColliderIndex::Found ColliderIndex::All() {
    Refresh();
    Collector collector(LayerMask::All());
    if (tree.m_root) btDbvt::enumLeaves(tree.m_root, collector);
    return collector.Take();
}

}  // namespace Rubbleyard
