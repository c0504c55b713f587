/*
 * Drives Bullet's own hashed pair cache and PairCache through the same random additions, removals
 * and withdrawals, and after each round demands the same pairs in the same order. Caches holds
 * both along with the proxies they share. Each pair carries an algorithm whose destructor writes a
 * name into its cache's notes, so the order in which pairs are freed is compared as well.
 */
#include <array>
#include <string>

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <gtest/gtest.h>

#include "engine/math/RandomGenerator.h"
#include "engine/physics/internal/PairCache.h"

namespace Rubbleyard {
namespace {

constexpr int ProxyCount = 40;

/// Writes down when it is freed, so that two caches can be seen to free pairs in the same order.
class NotedAlgorithm final : public btCollisionAlgorithm {
public:
    // The string is held by reference and written to on destruction, so it must outlive the
    // algorithm.
    NotedAlgorithm(std::string& notes, int pairName) : notes(notes), pairName(pairName) {}
    ~NotedAlgorithm() override { notes += std::to_string(pairName) + " "; }

    void processCollision(const btCollisionObjectWrapper*, const btCollisionObjectWrapper*, const btDispatcherInfo&,
                          btManifoldResult*) override {}
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray&) override {}

private:
    std::string& notes;
    int pairName;
};

/// The same pairs come and go in both caches, at random.
struct Caches {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    std::array<btBroadphaseProxy, ProxyCount> proxies;
    btHashedOverlappingPairCache plain;
    PairCache fast;
    std::string plainNotes;
    std::string fastNotes;

    Caches() {
        for (int i = 0; i < ProxyCount; ++i) {
            // The cache hashes a pair by these ids and sorts its two proxies by them, so they must
            // differ, and (a, b) and (b, a) are one pair.
            proxies[i].m_uniqueId = i + 1;
            // With all bits set each pair passes the filter. A refused pair would come back as
            // null, and Add counts on getting one.
            proxies[i].m_collisionFilterGroup = proxies[i].m_collisionFilterMask = -1;
        }
    }

    void Add(int a, int b) {
        for (auto [cache, notes] :
             {std::pair<btHashedOverlappingPairCache*, std::string*>{&plain, &plainNotes}, {&fast, &fastNotes}}) {
            btBroadphasePair* pair = cache->addOverlappingPair(&proxies[a], &proxies[b]);
            // Adding a pair that is already there returns the old one. A second algorithm would
            // displace the first without its being freed or noted.
            if (pair->m_algorithm) continue;
            // The dispatcher gives back memory from outside its pool with btAlignedFree, so it has
            // to come from the matching call.
            void* memory = btAlignedAlloc(sizeof(NotedAlgorithm), 16);
            // The name is unique to the order given: (3, 5) is 3 * 40 + 5 = 125 and (5, 3) is 203.
            pair->m_algorithm = new (memory) NotedAlgorithm(*notes, a * ProxyCount + b);
        }
    }

    /// As the world does when an object leaves it.
    void Withdraw(int proxy) {
        // Cleaning frees the algorithms but leaves the pairs listed; the removal after it takes
        // the pairs out.
        plain.cleanProxyFromPairs(&proxies[proxy], &dispatcher);
        plain.removeOverlappingPairsContainingProxy(&proxies[proxy], &dispatcher);
        fast.cleanProxyFromPairs(&proxies[proxy], &dispatcher);
        fast.removeOverlappingPairsContainingProxy(&proxies[proxy], &dispatcher);
    }

    bool Agree() const {
        const btBroadphasePairArray& a = plain.getOverlappingPairArray();
        const btBroadphasePairArray& b = fast.getOverlappingPairArray();
        if (a.size() != b.size() || plainNotes != fastNotes) return false;
        for (int i = 0; i < a.size(); ++i) {
            // Removal fills the gap with the last pair, so taking p from p, q, r leaves r, q.
            // Comparing by index thus also shows a different order of removal.
            if (a[i].m_pProxy0 != b[i].m_pProxy0 || a[i].m_pProxy1 != b[i].m_pProxy1) return false;
        }
        return true;
    }
};

TEST(PairCacheTest, WithdrawsAProxyExactlyAsTheLibraryDoes) {
    Caches caches;
    RandomGenerator random{7};
    for (int round = 0; round < 2000; ++round) {
        const int a = random.Int(0, ProxyCount - 1);
        const int b = random.Int(0, ProxyCount - 1);
        // Sevens go first, so round 35 withdraws. The pair to remove below may be absent, which
        // must change nothing in either cache.
        if (round % 7 == 0) {
            caches.Withdraw(a);
        } else if (round % 5 == 0) {
            caches.plain.removeOverlappingPair(&caches.proxies[a], &caches.proxies[b], &caches.dispatcher);
            caches.fast.removeOverlappingPair(&caches.proxies[a], &caches.proxies[b], &caches.dispatcher);
        } else if (a != b) {
            caches.Add(a, b);
        }
        ASSERT_TRUE(caches.Agree()) << "round " << round;
    }
    EXPECT_GT(caches.plain.getNumOverlappingPairs(), ProxyCount);
    EXPECT_GT(caches.plainNotes.size(), 100u);
    // This empties both caches and frees the algorithms still held while the notes exist to take
    // their names.
    for (int proxy = 0; proxy < ProxyCount; ++proxy) caches.Withdraw(proxy);
    EXPECT_TRUE(caches.Agree());
    EXPECT_EQ(caches.fast.getNumOverlappingPairs(), 0);
}

}  // namespace
}  // namespace Rubbleyard
