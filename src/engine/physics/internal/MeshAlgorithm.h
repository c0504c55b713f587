#pragma once

#include <functional>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

namespace Rubbleyard {

/// The dispatcher of our world. It finds the contacts of convex shapes with meshes our way: the library's own way
/// takes triangles for two-sided, finds one point for each in a step, trips on their seams, and keeps four points for
/// a whole mesh.
///
/// The workers find those contacts for a step's pairs while the dispatcher visits the pairs in its order and takes
/// over what they found. What a pair finds depends only on its own shapes, poses and manifolds, which no other pair's
/// visit touches, and the visits still make and let go of every manifold in their order, so the step goes exactly as
/// it would on one thread. Pairs met for the first time, and the parts of compound shapes, are left to the visit.
/// Pairs of convex shapes that the library's algorithm has met before are shared out in the same way, as they too
/// touch only their own manifold. One that meets for the first time is given its algorithm and manifold in its visit,
/// where the library's own would make them, and its contacts are found on the helpers once every pair has been visited.
class MeshDispatcher final : public btCollisionDispatcher {
public:
    explicit MeshDispatcher(btCollisionConfiguration* configuration);
    MeshDispatcher(const MeshDispatcher&) = delete;
    MeshDispatcher& operator=(const MeshDispatcher&) = delete;
    ~MeshDispatcher() override;

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

    /// Steady-clock seconds that the calling thread has spent finding contacts with meshes, since it began.
    static double MeshSeconds();

    /// Lets no more than `most` helpers work beside the dispatcher. A step comes out the same with any number.
    void LimitHelpers(std::size_t most) { mostHelpers = most; }
    /// How many helpers the last dispatch asked for, for the pairs it knew and for those met for the first time.
    std::size_t LastHelpers() const { return lastHelpers; }
    std::size_t LastFreshHelpers() const { return lastFreshHelpers; }

    /// For the visit of a pair of convex shapes that meet for the first time: makes its algorithm and manifold, and
    /// leaves its contacts to be found after the visits. False, doing nothing, for any other pair.
    bool PutOff(btBroadphasePair& pair);

    struct MeshPairs;

private:
    std::unique_ptr<MeshPairs> meshPairs;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> factory;
    /// The library's maker of its algorithm for two convex shapes.
    btConvexConvexAlgorithm::CreateFunc* convexCreation;
    std::size_t mostHelpers;
    std::size_t lastHelpers = 0;
    std::size_t lastFreshHelpers = 0;
};

}  // namespace Rubbleyard
