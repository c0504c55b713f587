#include "engine/physics/internal/MeshAlgorithm.h"

#include <array>
#include <chrono>
#include <span>
#include <tuple>
#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ContactFilter.h"

namespace Rubbleyard {
namespace {

/// Contacts whose normals agree to this cosine form a patch, of which a pair has only a few.
constexpr float SamePatch = 0.95f;
constexpr std::size_t MostPatches = 4;
/// A contact this near to one of the last step is the same, and starts from its impulse.
constexpr float SamePoint = 0.03f;

/// How much wider than a convex shape's box, as a share of its extents and in metres, the mesh is searched when the
/// shape has moved out of what was kept.
constexpr float NearbyShare = 0.5f;
constexpr float NearbyReach = 0.25f;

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

class MeshAlgorithm final : public btCollisionAlgorithm {
public:
    using btCollisionAlgorithm::btCollisionAlgorithm;

    ~MeshAlgorithm() override { KeepManifolds(0); }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& /*info*/, btManifoldResult* /*result*/) override {
        const Timing timing;
        if (a->getCollisionShape()->isConcave()) std::swap(a, b);
        // The step asks for one pair at a time, and keeping the list spares an allocation for each pair.
        thread_local std::vector<Separation> contacts;
        FindAll(*a, *b, contacts);
        std::size_t patches = 0;
        for (Patch rest = contacts; !rest.empty() && patches < MostPatches; ++patches) {
            const Vec3 normal = std::ranges::min(rest, {}, &Separation::distance).normal;
            const auto others = std::ranges::partition(
                rest, [&](const Separation& contact) { return !(Dot(contact.normal, normal) < SamePatch); });
            btPersistentManifold*& manifold = manifolds[patches];
            if (!manifold) manifold = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
            Fill(*manifold, Outline({rest.begin(), others.begin()}), a->getWorldTransform());
            LabelContacts(*manifold, *a, *b);
            rest = others;
        }
        KeepManifolds(patches);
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

private:
    /// In the convex shape's frame.
    void FindAll(const btCollisionObjectWrapper& convex, const btCollisionObjectWrapper& mesh,
                 std::vector<Separation>& contacts) {
        contacts.clear();
        if (!MayTouch(convex, mesh)) return;
        const SimObject::Part& part = PartOf(convex);
        const ColliderGeometry& meshGeometry = PartOf(mesh).geometry;
        const RigidPose meshPose = FromBullet(convex.getWorldTransform().inverseTimes(mesh.getWorldTransform()));
        const Bounds box = part.geometry.LocalBox();
        const float margin = gContactBreakingThreshold;
        const Vec3 reach = (box.Extents() * NearbyShare + NearbyReach) / meshGeometry.scale;
        meshGeometry.VisitFacetsAt(meshPose, {box.min - margin, box.max + margin}, nearby, reach,
                                   [&](const Facet& facet) {
                                       part.convex.Touch(facet, gContactBreakingThreshold, contacts);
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
};

static_assert(sizeof(MeshAlgorithm) <= sizeof(btConvexConvexAlgorithm), "it must fit the library's pool");

struct Factory final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper*,
                                                   const btCollisionObjectWrapper*) override {
        return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(MeshAlgorithm))) MeshAlgorithm(info);
    }
};

}  // namespace

double MeshAlgorithmSeconds() {
    return std::chrono::duration<double>(timeSpent).count();
}

void RegisterMeshAlgorithm(btCollisionDispatcher& dispatcher) {
    static Factory factory;
    for (const int convex :
         {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
        dispatcher.registerCollisionCreateFunc(convex, SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE, &factory);
        dispatcher.registerCollisionCreateFunc(SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE, convex, &factory);
    }
}

}  // namespace Rubbleyard
