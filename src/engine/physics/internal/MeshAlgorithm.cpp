#include "engine/physics/internal/MeshAlgorithm.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <span>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/async/Job.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ContactFilter.h"
#include "engine/physics/internal/Tolerances.h"

namespace Rubbleyard {
namespace {

/// Contacts whose normals agree to this cosine form a patch, of which a pair has only a few.
constexpr float SamePatch = 0.95f;
constexpr std::size_t MostPatches = 4;
using Tolerances::SamePoint;

/// How much wider than a convex shape's box, as a share of its extents and in metres, the mesh is searched when the
/// shape has moved out of what was kept.
constexpr float NearbyShare = 0.5f;
constexpr float NearbyReach = 0.25f;

/// A helper takes this many pairs at a time, so that it seldom meets the others over the list. Pairs come to a
/// helper cold from memory, and more helpers than this wait more on memory than they spare the main thread.
constexpr std::size_t PairsAtOnce = 32;
constexpr std::size_t MostHelpers = 4;

constexpr std::array ConvexKinds{BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                 CAPSULE_SHAPE_PROXYTYPE};
constexpr int MeshKind = SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE;

using Patch = std::span<Separation>;

/// The steady clock costs a fortieth of the thread's processor clock, and the algorithm runs hundreds of times a step.
using Clock = std::chrono::steady_clock;
thread_local Clock::duration timeSpent{};

/// Adds the time from its making to its end to `timeSpent`.
class Timing {
public:
    Timing() = default;
    Timing(const Timing&) = delete;
    Timing& operator=(const Timing&) = delete;
    ~Timing() { timeSpent += Clock::now() - start; }

private:
    Clock::time_point start = Clock::now();
};

/// Moves to the front the contacts that carry a patch, the deepest and those that span it, and returns them.
Patch Outline(Patch patch) {
    std::size_t kept = 0;
    // As `max_element` would, takes the first of the best, but scores each contact once.
    const auto keepBest = [&](const auto& score) {
        if (kept == patch.size()) return;
        std::size_t best = kept;
        float bestScore = score(patch[best]);
        for (std::size_t i = kept + 1; i < patch.size(); ++i) {
            const float next = score(patch[i]);
            if (bestScore < next) std::tie(best, bestScore) = std::pair(i, next);
        }
        if (kept == 0 || bestScore > SamePoint / 3) std::swap(patch[best], patch[kept++]);
    };
    keepBest([](const Separation& contact) { return -contact.distance; });
    const Vec3 origin = patch[0].point;
    keepBest([&](const Separation& contact) { return Distance(contact.point, origin); });
    const Vec3 across = Normalized(Cross(patch[0].normal, patch[kept - 1].point - origin));
    keepBest([&](const Separation& contact) { return Dot(contact.point - origin, across); });
    keepBest([&](const Separation& contact) { return -Dot(contact.point - origin, across); });
    return patch.first(kept);
}

/// A pair's contacts sorted into patches, each the front of a run of `contacts`, of which the first `filled` are in
/// their manifolds.
struct Prepared {
    std::vector<Separation> contacts;
    std::array<Patch, MostPatches> patches;
    std::size_t count = 0;
    std::size_t filled = 0;
};

class MeshAlgorithm;

/// A pair whose contacts are found by a helper or by the dispatcher's visit, whichever comes first. Pairs that
/// different threads write to lie on different cache lines.
class alignas(64) PreparedPair {
public:
    void Expect(MeshAlgorithm& pairAlgorithm, const btCollisionObject& convexObject,
                const btCollisionObject& meshObject);
    /// Finds them unless someone has begun to.
    void TryPrepare();
    /// What was found, found here if nobody had begun.
    const Prepared& Await();

private:
    enum State : int { Waiting, Taken, Done };

    bool Take();
    void Prepare();

    MeshAlgorithm* algorithm = nullptr;
    const btCollisionObject* convex = nullptr;
    const btCollisionObject* mesh = nullptr;
    Prepared found;
    std::atomic<int> state = Waiting;
};

/// A pair of convex shapes that the library's own algorithm has met before, whose contacts a helper or the
/// dispatcher's visit finds, whichever comes first. Such a pair writes only to its own manifold.
class alignas(64) PreparedConvexPair {
public:
    void Expect(btBroadphasePair& overlap);
    /// Finds them unless someone has begun to.
    void TryPrepare(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    /// Returns once they have been found, here if nobody had begun.
    void Await(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    /// Unmarks the pair, in case its visit never came.
    void Forget() { pair->m_internalInfo1 = nullptr; }

private:
    enum State : int { Waiting, Taken, Done };

    bool Take();

    btBroadphasePair* pair = nullptr;
    std::atomic<int> state = Waiting;
};

/// The library's algorithm for a pair of convex shapes, made with its manifold in the pair's first visit, where the
/// library's own would make the manifold, so that the contacts can be found later, on a helper. It owns the manifold
/// as the library's own owns one that it made.
class HandedConvexAlgorithm final : public btConvexConvexAlgorithm {
public:
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;
    HandedConvexAlgorithm(const HandedConvexAlgorithm&) = delete;
    HandedConvexAlgorithm& operator=(const HandedConvexAlgorithm&) = delete;
    ~HandedConvexAlgorithm() override { m_dispatcher->releaseManifold(Manifold()); }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        btConvexConvexAlgorithm::processCollision(a, b, info, result);
        // The library refreshes only a manifold that it made itself.
        result->refreshContactPoints();
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(Manifold()); }

private:
    btPersistentManifold* Manifold() { return const_cast<btPersistentManifold*>(getManifold()); }
};

static_assert(sizeof(HandedConvexAlgorithm) == sizeof(btConvexConvexAlgorithm), "it must fit the library's pool");

}  // namespace

/// The pairs of whole objects that have our algorithm, and what the workers find for them.
struct MeshDispatcher::MeshPairs {
    struct Live {
        MeshAlgorithm* algorithm = nullptr;
        const btCollisionObject* convex = nullptr;
        const btCollisionObject* mesh = nullptr;
        /// Set between the gathering and the visit.
        PreparedPair* prepared = nullptr;
    };

    /// Lists the pairs that the dispatcher will visit.
    void Gather(btCollisionDispatcher& dispatcher);
    /// Lists the pairs of convex shapes that have their manifold, and marks each pair with its entry.
    void GatherConvex(btOverlappingPairCache& pairs, btCollisionDispatcher& dispatcher);
    void Help(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    void Forget();

    std::vector<Live> live;
    /// Never shrinks, so that each pair's lists keep their room from one step to the next, and never moves them.
    std::deque<PreparedPair> prepared;
    std::size_t count = 0;
    /// The helpers take pairs from the back of the list; a visit that comes first takes its own.
    std::atomic<std::ptrdiff_t> back = 0;

    std::deque<PreparedConvexPair> convex;
    std::size_t convexCount = 0;
    std::atomic<std::ptrdiff_t> convexBack = 0;

    /// Pairs of convex shapes met for the first time in this dispatch, whose contacts are found once every pair has
    /// been visited.
    std::vector<btBroadphasePair*> fresh;
    std::atomic<std::size_t> freshTaken = 0;
};

namespace {

class MeshAlgorithm final : public btCollisionAlgorithm {
public:
    /// `registry` is null for the part of a compound shape.
    MeshAlgorithm(const btCollisionAlgorithmConstructionInfo& info, MeshDispatcher::MeshPairs* registry,
                  const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b)
        : btCollisionAlgorithm(info), pairs(registry) {
        if (!pairs) return;
        const bool swapped = a.getCollisionShape()->isConcave();
        place = static_cast<std::uint32_t>(pairs->live.size());
        pairs->live.push_back({this, (swapped ? b : a).getCollisionObject(), (swapped ? a : b).getCollisionObject()});
    }

    MeshAlgorithm(const MeshAlgorithm&) = delete;
    MeshAlgorithm& operator=(const MeshAlgorithm&) = delete;

    ~MeshAlgorithm() override {
        KeepManifolds(0);
        if (!pairs) return;
        pairs->live[place] = pairs->live.back();
        pairs->live[place].algorithm->place = place;
        pairs->live.pop_back();
    }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& /*info*/, btManifoldResult* /*result*/) override {
        const Timing timing;
        if (a->getCollisionShape()->isConcave()) std::swap(a, b);
        // Keeping the list spares an allocation for each pair.
        thread_local Prepared found;
        const Prepared* done = &found;
        if (PreparedPair* pair = pairs ? std::exchange(pairs->live[place].prepared, nullptr) : nullptr) {
            done = &pair->Await();
        } else {
            Prepare(*a, *b, found);
        }
        for (std::size_t i = done->filled; i < done->count; ++i) {
            btPersistentManifold*& manifold = manifolds[i];
            if (!manifold) manifold = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
            Fill(*manifold, done->patches[i], a->getWorldTransform());
            LabelContacts(*manifold, *a, *b);
        }
        KeepManifolds(done->count);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& all) override {
        for (btPersistentManifold* manifold : manifolds) {
            if (manifold) all.push_back(manifold);
        }
    }

    /// Finds the pair's contacts and sorts them into patches. Fills the manifolds that the pair has already, but
    /// makes and lets go of none, as the dispatcher's order of those decides the solver's. Reads and writes nothing
    /// that the visits of other pairs touch.
    void Prepare(const btCollisionObjectWrapper& convex, const btCollisionObjectWrapper& mesh, Prepared& into) {
        FindAll(convex, mesh, into.contacts);
        into.count = 0;
        for (Patch rest = into.contacts; !rest.empty() && into.count < MostPatches; ++into.count) {
            const Vec3 normal = std::ranges::min(rest, {}, &Separation::distance).normal;
            const auto others = std::ranges::partition(
                rest, [&](const Separation& contact) { return !(Dot(contact.normal, normal) < SamePatch); });
            into.patches[into.count] = Outline({rest.begin(), others.begin()});
            rest = others;
        }
        for (into.filled = 0; into.filled < into.count && manifolds[into.filled]; ++into.filled) {
            Fill(*manifolds[into.filled], into.patches[into.filled], convex.getWorldTransform());
            LabelContacts(*manifolds[into.filled], convex, mesh);
        }
    }

private:
    /// In the convex shape's frame.
    void FindAll(const btCollisionObjectWrapper& convex, const btCollisionObjectWrapper& mesh,
                 std::vector<Separation>& contacts) {
        contacts.clear();
        if (!MayTouch(convex, mesh)) return;
        const SimObject::Part& part = PartOf(convex);
        const ColliderGeometry& meshGeometry = PartOf(mesh).geometry;
        const RigidPose meshPose = FromBullet(convex.getWorldTransform().inverseTimes(mesh.getWorldTransform()));
        const Bounds box = part.ShapeBox();
        const float margin = Tolerances::ContactReach;
        const Vec3 reach = (box.Extents() * NearbyShare + NearbyReach) / meshGeometry.scale;
        meshGeometry.VisitFacetsAt(meshPose, {box.min - margin, box.max + margin}, nearby, reach,
                                   [&](const Facet& facet) {
                                       part.convex.Touch(facet, margin, contacts);
                                       return true;
                                   });
    }

    static void Fill(btPersistentManifold& manifold, Patch patch, const btTransform& frame) {
        // The library's points are large, so each is made only once the old ones have handed over their impulses.
        struct Found {
            btVector3 onConvex;
            btVector3 onMesh;
            btVector3 normal;
            btVector3 onConvexLocally;
            btScalar impulse = 0;
        };
        std::array<Found, MANIFOLD_CACHE_SIZE> found;
        const btTransform& convexPose = manifold.getBody0()->getWorldTransform();
        for (std::size_t i = 0; i < patch.size(); ++i) {
            Found& point = found[i];
            point.normal = frame.getBasis() * ToBullet(patch[i].normal);
            point.onMesh = frame * ToBullet(patch[i].point);
            point.onConvex = point.onMesh + point.normal * patch[i].distance;
            point.onConvexLocally = convexPose.invXform(point.onConvex);
            for (int old = 0; old < manifold.getNumContacts(); ++old) {
                btManifoldPoint& before = manifold.getContactPoint(old);
                if (before.m_localPointA.distance2(point.onConvexLocally) > SamePoint * SamePoint) continue;
                point.impulse += std::exchange(before.m_appliedImpulse, 0);
            }
        }
        manifold.clearManifold();
        const btTransform& meshPose = manifold.getBody1()->getWorldTransform();
        for (std::size_t i = 0; i < patch.size(); ++i) {
            const Found& at = found[i];
            btManifoldPoint point(at.onConvexLocally, meshPose.invXform(at.onMesh), at.normal, patch[i].distance);
            point.m_positionWorldOnA = at.onConvex;
            point.m_positionWorldOnB = at.onMesh;
            point.m_appliedImpulse = at.impulse;
            manifold.addManifoldPoint(point);
        }
    }

    void KeepManifolds(std::size_t count) {
        for (btPersistentManifold*& manifold : std::span(manifolds).subspan(count)) {
            if (manifold) m_dispatcher->releaseManifold(std::exchange(manifold, nullptr));
        }
    }

    std::array<btPersistentManifold*, MostPatches> manifolds{};
    /// Most pairs barely move from one step to the next, and their searches then stay within what this keeps.
    CookedMesh::Nearby nearby;
    MeshDispatcher::MeshPairs* pairs;
    /// In `pairs->live`.
    std::uint32_t place = 0;
};

static_assert(sizeof(MeshAlgorithm) <= sizeof(btConvexConvexAlgorithm), "it must fit the library's pool");

void PreparedPair::Expect(MeshAlgorithm& pairAlgorithm, const btCollisionObject& convexObject,
                          const btCollisionObject& meshObject) {
    algorithm = &pairAlgorithm;
    convex = &convexObject;
    mesh = &meshObject;
    state = Waiting;
}

void PreparedPair::TryPrepare() {
    if (Take()) Prepare();
}

const Prepared& PreparedPair::Await() {
    if (Take()) Prepare();
    while (state.load(std::memory_order_acquire) != Done) std::this_thread::yield();
    return found;
}

bool PreparedPair::Take() {
    int waiting = Waiting;
    return state.compare_exchange_strong(waiting, Taken, std::memory_order_acq_rel);
}

void PreparedPair::Prepare() {
    algorithm->Prepare(Wrap(*convex), Wrap(*mesh), found);
    state.store(Done, std::memory_order_release);
}

void PreparedConvexPair::Expect(btBroadphasePair& overlap) {
    pair = &overlap;
    overlap.m_internalInfo1 = this;
    state = Waiting;
}

void PreparedConvexPair::TryPrepare(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    if (!Take()) return;
    FindContacts(*pair, dispatcher, info);
    state.store(Done, std::memory_order_release);
}

void PreparedConvexPair::Await(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    TryPrepare(dispatcher, info);
    while (state.load(std::memory_order_acquire) != Done) std::this_thread::yield();
}

bool PreparedConvexPair::Take() {
    int waiting = Waiting;
    return state.compare_exchange_strong(waiting, Taken, std::memory_order_acq_rel);
}

/// What the dispatcher does with each pair in its order.
void VisitPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    if (auto* prepared = static_cast<PreparedConvexPair*>(std::exchange(pair.m_internalInfo1, nullptr))) {
        prepared->Await(dispatcher, info);
    } else if (pair.m_algorithm || !static_cast<MeshDispatcher&>(dispatcher).PutOff(pair)) {
        FindContacts(pair, dispatcher, info);
    }
}

bool IsPlainConvex(const btCollisionObject& object) {
    const btCollisionShape& shape = *object.getCollisionShape();
    return shape.isConvex() && !shape.isCompound();
}

class Factory final : public btCollisionAlgorithmCreateFunc {
public:
    explicit Factory(MeshDispatcher::MeshPairs& registry) : pairs(registry) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        // Only whole objects are visited by the dispatcher itself.
        const bool whole = !a->m_parent && !b->m_parent;
        return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(MeshAlgorithm)))
            MeshAlgorithm(info, whole ? &pairs : nullptr, *a, *b);
    }

private:
    MeshDispatcher::MeshPairs& pairs;
};

}  // namespace

void MeshDispatcher::MeshPairs::Gather(btCollisionDispatcher& dispatcher) {
    const Timing timing;
    count = 0;
    for (Live& pair : live) {
        if (!dispatcher.needsCollision(pair.convex, pair.mesh)) continue;
        if (count == prepared.size()) prepared.emplace_back();
        PreparedPair& next = prepared[count++];
        next.Expect(*pair.algorithm, *pair.convex, *pair.mesh);
        pair.prepared = &next;
    }
    back = static_cast<std::ptrdiff_t>(count);
}

void MeshDispatcher::MeshPairs::GatherConvex(btOverlappingPairCache& pairs, btCollisionDispatcher& dispatcher) {
    convexCount = 0;
    btBroadphasePairArray& overlaps = pairs.getOverlappingPairArray();
    for (int i = 0; i < overlaps.size(); ++i) {
        btBroadphasePair& overlap = overlaps[i];
        if (!overlap.m_algorithm) continue;
        const btCollisionObject& a = ObjectOf(*overlap.m_pProxy0);
        const btCollisionObject& b = ObjectOf(*overlap.m_pProxy1);
        if (!IsPlainConvex(a) || !IsPlainConvex(b) || !dispatcher.needsCollision(&a, &b)) continue;
        // A pair met for the first time makes its manifold in its visit, whose order decides the solver's.
        const auto* algorithm = dynamic_cast<const btConvexConvexAlgorithm*>(overlap.m_algorithm);
        if (!algorithm || !const_cast<btConvexConvexAlgorithm*>(algorithm)->getManifold()) continue;
        if (convexCount == convex.size()) convex.emplace_back();
        convex[convexCount++].Expect(overlap);
    }
    convexBack = static_cast<std::ptrdiff_t>(convexCount);
}

void MeshDispatcher::MeshPairs::Help(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    constexpr auto Chunk = static_cast<std::ptrdiff_t>(PairsAtOnce);
    for (std::ptrdiff_t end = back.fetch_sub(Chunk); end > 0; end = back.fetch_sub(Chunk)) {
        for (std::ptrdiff_t index = std::max<std::ptrdiff_t>(end - Chunk, 0); index < end; ++index) {
            prepared[static_cast<std::size_t>(index)].TryPrepare();
        }
    }
    for (std::ptrdiff_t end = convexBack.fetch_sub(Chunk); end > 0; end = convexBack.fetch_sub(Chunk)) {
        for (std::ptrdiff_t index = std::max<std::ptrdiff_t>(end - Chunk, 0); index < end; ++index) {
            convex[static_cast<std::size_t>(index)].TryPrepare(dispatcher, info);
        }
    }
}

void MeshDispatcher::MeshPairs::Forget() {
    for (Live& pair : live) pair.prepared = nullptr;
    for (std::size_t i = 0; i < convexCount; ++i) convex[i].Forget();
}

MeshDispatcher::MeshDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration),
      meshPairs(std::make_unique<MeshPairs>()),
      factory(std::make_unique<Factory>(*meshPairs)),
      convexCreation(static_cast<btConvexConvexAlgorithm::CreateFunc*>(
          configuration->getCollisionAlgorithmCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE))),
      mostHelpers(MostHelpers) {
    for (const int convex : ConvexKinds) {
        registerCollisionCreateFunc(convex, MeshKind, factory.get());
        registerCollisionCreateFunc(MeshKind, convex, factory.get());
    }
    setNearCallback(&VisitPair);
}

MeshDispatcher::~MeshDispatcher() = default;

void MeshDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                               btDispatcher* dispatcher) {
    MeshPairs& mesh = *meshPairs;
    mesh.Gather(*this);
    mesh.GatherConvex(*pairs, *this);
    const std::size_t shared = mesh.count + mesh.convexCount;
    lastHelpers = std::min({WorkerCount(), mostHelpers, shared / (2 * PairsAtOnce)});
    mesh.fresh.clear();
    RunWithHelp([&] { btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher); }, lastHelpers,
                [&] { mesh.Help(*this, info); });
    mesh.Forget();

    // After a blast, thousands of pairs of fragments meet at once.
    mesh.freshTaken = 0;
    const auto findFresh = [&] {
        for (std::size_t i = mesh.freshTaken++; i < mesh.fresh.size(); i = mesh.freshTaken++) {
            FindContacts(*mesh.fresh[i], *this, info);
        }
    };
    lastFreshHelpers = std::min({WorkerCount(), mostHelpers, mesh.fresh.size() / (2 * PairsAtOnce)});
    if (lastFreshHelpers == 0) {
        findFresh();
    } else {
        RunWithHelp(findFresh, lastFreshHelpers, findFresh);
    }
}

bool MeshDispatcher::PutOff(btBroadphasePair& pair) {
    const btCollisionObject& a = ObjectOf(*pair.m_pProxy0);
    const btCollisionObject& b = ObjectOf(*pair.m_pProxy1);
    if (!IsPlainConvex(a) || !IsPlainConvex(b) || !needsCollision(&a, &b)) return false;
    // Boxes, spheres and the like that have an algorithm of their own find their contacts in their visit.
    if (m_doubleDispatchContactPoints[a.getCollisionShape()->getShapeType()][b.getCollisionShape()->getShapeType()] !=
        convexCreation) {
        return false;
    }
    const btCollisionObjectWrapper first = Wrap(a);
    const btCollisionObjectWrapper second = Wrap(b);
    btCollisionAlgorithmConstructionInfo construction(this, 0);
    void* place = allocateCollisionAlgorithm(sizeof(HandedConvexAlgorithm));
    // Made in the order in which the library's algorithm would make it, which decides the solver's order.
    construction.m_manifold = getNewManifold(&a, &b);
    pair.m_algorithm = new (place) HandedConvexAlgorithm(
        construction.m_manifold, construction, &first, &second, convexCreation->m_pdSolver,
        convexCreation->m_numPerturbationIterations, convexCreation->m_minimumPointsPerturbationThreshold);
    meshPairs->fresh.push_back(&pair);
    return true;
}

double MeshDispatcher::MeshSeconds() {
    return std::chrono::duration<double>(timeSpent).count();
}

}  // namespace Rubbleyard
