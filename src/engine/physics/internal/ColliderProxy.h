#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/internal/ColliderGeometry.h"

struct btDbvtNode;

namespace Rubbleyard {

class BodyProxy;
class PhysicsSystem;
class SimObject;

/// What physics keeps for a collider. Changes are only noted; queries catch up with them when they next run, and the
/// simulation when it next steps, so a collider that rests or that nobody asks about costs nothing.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& owner);
    ~ColliderProxy();

    void Enter();
    void Leave();
    /// Its transform changed.
    void NoteMoved();
    /// Its shape changed.
    void Touch();
    /// Its layer, its body or what it may collide with changed.
    void Rearrange();

    const ColliderGeometry& Geometry();
    /// The bounds of `Geometry`, found after a move without making the rest of it.
    const Bounds& WorldBounds();
    /// Looks up the layer and the body again if they may have changed.
    void UpdateLinks();
    /// Brings the simulation up to date with it.
    void UpdateSimulation();

    bool IsSimulated() const;
    bool Ignores(const ColliderProxy& other) const;
    /// By the layer matrix and the ignored pairs.
    bool CollidesWith(const ColliderProxy& other) const;

    Collider& collider;
    /// Rises in the order of enabling, and breaks every tie. 0 while the collider does not run.
    std::uint32_t id = 0;
    Layer layer = Layers::Default;
    LayerMask collidingLayers;
    BodyProxy* body = nullptr;
    /// Sets off triggers although it has no body.
    bool walks = false;
    std::vector<Ref<Collider>> ignored;

    // For `ColliderIndex` and `PhysicsSystem`.
    btDbvtNode* leaf = nullptr;
    /// The middle of its bounds when the index last caught up with it.
    Vec3 lastCenter;
    /// Those of `leaf`.
    Bounds leafBounds;
    std::optional<std::uint32_t> placeAmongMoved;
    bool awaitsStep = false;

private:
    void AttachTo(BodyProxy* newBody);
    void UpdateOwnObject(bool rebuild);

    PhysicsSystem& system;
    ColliderGeometry geometry;
    bool geometryStale = true;
    /// Of `bounds`, which stand for the geometry's while that is stale.
    bool boundsStale = true;
    Bounds bounds;
    /// Nothing that decides the collider's shape has changed since it last made its geometry or bounds, and its links
    /// were up to date then, so that its body would have told it of a change of motion.
    bool shapeKept = false;
    bool linksStale = true;
    bool rearranged = true;
    /// Its stand-in within the simulation while it has no body.
    std::unique_ptr<SimObject> ownObject;
};

}  // namespace Rubbleyard
