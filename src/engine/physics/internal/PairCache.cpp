/*
 * Adds to the library's hashed pair cache an index from each proxy to its overlap partners, so
 * that work on one proxy's pairs needs no scan of the whole pair array. Adding and removing a pair
 * update the index at both ends, and the two bulk operations turn it into ascending array places,
 * the order of a scan.
 */
#include "engine/physics/internal/PairCache.h"

#include <algorithm>

namespace Rubbleyard {

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    // A pair that is already there comes back without the count growing, so no partner is listed
    // twice.
    if (getNumOverlappingPairs() > before) {
        partners[proxy0].push_back(proxy1);
        partners[proxy1].push_back(proxy0);
    }
    return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* userData = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    if (getNumOverlappingPairs() < before) {
        Unlink(proxy0, proxy1);
        Unlink(proxy1, proxy0);
    }
    return userData;
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // Cleaning a pair frees its algorithm, whose manifolds leave the dispatcher's list in the order they go.
    for (const int place : PlacesOf(proxy)) cleanOverlappingPair(getOverlappingPairArray()[place], dispatcher);
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // The library's scan removes a pair, moves the last one into its place and looks at that place again.
    std::vector<int> places = PlacesOf(proxy);
    while (!places.empty()) {
        const int place = places.front();
        places.erase(places.begin());
        const int last = getNumOverlappingPairs() - 1;
        const btBroadphasePair& pair = getOverlappingPairArray()[place];
        removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
        // The last pair now fills the hole. If it is also this proxy's, its place becomes the
        // lowest one left and goes to the front: of ten pairs with places 2, 5 and 9, removing 2
        // leaves 2 and 5.
        if (last != place && !places.empty() && places.back() == last) {
            places.pop_back();
            places.insert(places.begin(), place);
        }
    }
}

// The reference is to the live list, which adding or removing this proxy's pairs changes.
const std::vector<btBroadphaseProxy*>& PairCache::PartnersOf(btBroadphaseProxy* proxy) const {
    static const std::vector<btBroadphaseProxy*> none;
    const auto found = partners.find(proxy);
    return found != partners.end() ? found->second : none;
}

std::vector<int> PairCache::PlacesOf(btBroadphaseProxy* proxy) {
    std::vector<int> places;
    const auto found = partners.find(proxy);
    if (found == partners.end()) return places;
    for (btBroadphaseProxy* partner : found->second) {
        if (const btBroadphasePair* pair = findPair(proxy, partner)) {
            places.push_back(static_cast<int>(pair - getOverlappingPairArrayPtr()));
        }
    }
    // Partner lists lose their order when `Unlink` fills a gap from the back, so the places must
    // be sorted.
    std::ranges::sort(places);
    return places;
}

void PairCache::Unlink(btBroadphaseProxy* proxy, btBroadphaseProxy* partner) {
    const auto found = partners.find(proxy);
    if (found == partners.end()) return;
    std::vector<btBroadphaseProxy*>& list = found->second;
    const auto slot = std::ranges::find(list, partner);
    if (slot != list.end()) {
        *slot = list.back();
        list.pop_back();
    }
    // Proxies without pairs keep no entry.
    if (list.empty()) partners.erase(found);
}

}  // namespace Rubbleyard
