#pragma once

#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace Rubbleyard {

/// The library's hashed pairs, which also know each proxy's partners. Its own way of taking a proxy out looks at every
/// pair in the world twice, so that a ragdoll or a heap of debris that vanishes at once holds up the frame. This visits
/// only the proxy's own pairs, in the very order in which the library's scan would meet them, so nothing else changes.
class PairCache final : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    /// The proxies that `proxy` is paired with, in no particular order.
    const std::vector<btBroadphaseProxy*>& PartnersOf(btBroadphaseProxy* proxy) const;
    using btHashedOverlappingPairCache::findPair;

private:
    /// Where the pairs of `proxy` are now in the pair array, lowest first.
    std::vector<int> PlacesOf(btBroadphaseProxy* proxy);
    void Unlink(btBroadphaseProxy* proxy, btBroadphaseProxy* partner);

    std::unordered_map<btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> partners;
};

}  // namespace Rubbleyard
