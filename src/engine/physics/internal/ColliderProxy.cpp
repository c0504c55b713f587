/*
 * Turns changes to a collider into stale flags and queue entries, and leaves the work to the query
 * or step that needs the result. `NoteMoved`, `Touch` and `Rearrange` each invalidate more than
 * the one before; `Geometry`, `WorldBounds` and `UpdateLinks` clear the flags as they recompute.
 * `UpdateSimulation` then passes the geometry to the body, or to an object of the collider's own
 * where it has no body. While the id is 0, no change is queued and no cached geometry or bounds
 * are reused.
 */
#include "engine/physics/internal/ColliderProxy.h"

#include "engine/physics/CapsuleController.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace Rubbleyard {

ColliderProxy::ColliderProxy(Collider& owner)
    : collider(owner), walks(dynamic_cast<CapsuleController*>(&owner) != nullptr), system(Use<PhysicsSystem>()) {}

ColliderProxy::~ColliderProxy() = default;

void ColliderProxy::Enter() {
    // This gives out the id, so it comes first: with an id of 0 `Rearrange` would set its flags
    // but queue nothing.
    system.index.Add(*this);
    Rearrange();
}

void ColliderProxy::Leave() {
    system.index.Remove(*this);
    AttachTo(nullptr);
    ownObject.reset();
}

void ColliderProxy::NoteMoved() {
    geometryStale = boundsStale = true;
    if (id == 0) return;
    system.index.NoteMoved(*this);
    // A move made while the system shows a body's pose came out of the simulation, so it is not
    // sent back there. The index still has to hear of it.
    const bool carriedByPhysics = system.IsShowing() && body && body->awaitsShowing;
    if (!carriedByPhysics && collidingLayers != LayerMask()) system.NoteChanged(*this);
}

void ColliderProxy::Touch() {
    geometryStale = boundsStale = true;
    shapeKept = false;
    if (id == 0) return;
    system.index.NoteMoved(*this);
    system.NoteChanged(*this);
}

void ColliderProxy::Rearrange() {
    linksStale = rearranged = true;
    if (id != 0) system.index.NoteRearranged(*this);
    Touch();
}

const ColliderGeometry& ColliderProxy::Geometry() {
    // Nothing tells a hidden collider that it has moved.
    if (std::exchange(geometryStale, false) || id == 0) {
        geometry = collider.MakeGeometry();
        shapeKept = !linksStale;
    }
    return geometry;
}

const Bounds& ColliderProxy::WorldBounds() {
    if (!geometryStale && id != 0) return geometry.bounds;
    if (!std::exchange(boundsStale, false) && id != 0) return bounds;
    const std::optional<Bounds> made = collider.MakeBounds(shapeKept && id != 0);
    // A collider that cannot give its bounds alone has to make its whole geometry, which carries
    // them.
    if (!made) return Geometry().bounds;
    shapeKept = !linksStale;
    bounds = *made;
    return bounds;
}

void ColliderProxy::UpdateLinks() {
    if (!std::exchange(linksStale, false)) return;
    layer = collider.Object().GetLayer();
    collidingLayers = system.layerRules.CollidingWith(layer);
    const RigidBody* nearest = collider.AttachedBody();
    AttachTo(nearest && nearest->IsRunning() ? &nearest->Proxy() : nullptr);
    system.triggers.SetTrigger(*this, collider.IsTrigger());
}

void ColliderProxy::AttachTo(BodyProxy* newBody) {
    if (body == newBody) return;
    if (body) body->Detach(*this);
    body = newBody;
    if (body) body->Attach(*this);
}

bool ColliderProxy::IsSimulated() const {
    return !collider.IsTrigger() && collidingLayers != LayerMask() && geometry.kind != ColliderGeometry::Kind::Nothing;
}

bool ColliderProxy::Ignores(const ColliderProxy& other) const {
    return std::ranges::any_of(ignored, [&](const Ref<Collider>& entry) { return entry.Get() == &other.collider; });
}

bool ColliderProxy::CollidesWith(const ColliderProxy& other) const {
    return collidingLayers.Contains(other.layer) && !Ignores(other);
}

void ColliderProxy::UpdateSimulation() {
    const bool provisional = Geometry().provisional;
    const bool rebuild = std::exchange(rearranged, false);
    if (body) body->NoteChanged(*this, rebuild);
    UpdateOwnObject(rebuild);
    // Provisional geometry serves for this update only. The flag was read before the update, and
    // touching comes last so that the collider is queued again with its geometry stale.
    if (provisional) Touch();
}

void ColliderProxy::UpdateOwnObject(bool rebuild) {
    // `IsSimulated` and the comparison below read `geometry` directly, so `UpdateSimulation` has
    // to refresh it first.
    if (body || !IsSimulated()) {
        ownObject.reset();
    } else if (ownObject && !rebuild && ownObject->Parts()[0].geometry.HasShapeOf(geometry)) {
        ownObject->Teleport(geometry.pose);
    } else {
        if (!ownObject) ownObject = std::make_unique<SimObject>(system.simulation);
        ownObject->Build({{this, geometry, {}}}, geometry.pose, {});
    }
}

}  // namespace Rubbleyard
