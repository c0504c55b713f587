#pragma once

#include <functional>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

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
/// touch only their own manifold.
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
    /// How many helpers the last dispatch asked for.
    std::size_t LastHelpers() const { return lastHelpers; }

    struct MeshPairs;

private:
    std::unique_ptr<MeshPairs> meshPairs;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> factory;
    std::size_t mostHelpers;
    std::size_t lastHelpers = 0;
};

}  // namespace Rubbleyard
