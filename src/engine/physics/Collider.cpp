/*
 * Links the components that describe shapes to the proxies that stand for them in physics.
 * Component events and setters only notify the proxy, while `MakeGeometry` and `MakeBounds` work
 * out the shape from the transform and the collider's own sizes. A mesh collider also keeps its
 * cooked mesh and a note of the last outcome, from which it can give new bounds after a mere move.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/ColliderProxy.h"

namespace Rubbleyard {
namespace {

float Largest(const Vec3& v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

// Made on first use, even from a const query. Until then the notifications below have nothing to
// update and do nothing.
ColliderProxy& Collider::Proxy() const {
    if (!proxy) proxy = std::make_unique<ColliderProxy>(const_cast<Collider&>(*this));
    return *proxy;
}

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(trigger, isTrigger) != isTrigger) OnRearranged();
}

RigidBody* Collider::AttachedBody() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        RigidBody* body = object->Get<RigidBody>();
        // A disabled body doesn't end the search: an enabled one further up still counts.
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    return Proxy().WorldBounds();
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    return Proxy().Geometry().ClosestPoint(point);
}

std::vector<Vec3> Collider::WorldTriangles() const {
    ColliderGeometry geometry = Proxy().Geometry();
    // A round shape has no triangles of its own, so the box stands in. `geometry` is a copy, which
    // leaves the proxy's shape as it was.
    if (geometry.kind == ColliderGeometry::Kind::Round) geometry = geometry.Boxed();
    std::vector<Vec3> corners;
    geometry.VisitFacets(geometry.bounds, [&](const Facet& facet) {
        corners.insert(corners.end(), {facet.a, facet.b, facet.c});
        return true;
    });
    return corners;
}

std::optional<Bounds> Collider::MakeBounds(bool /*shapeKept*/) {
    return MakeGeometry().bounds;
}

void Collider::OnEnable() {
    Proxy().Enter();
}

void Collider::OnDisable() {
    Proxy().Leave();
}

void Collider::OnMoved() {
    if (proxy) proxy->NoteMoved();
}

void Collider::OnRearranged() {
    if (proxy) proxy->Rearrange();
}

void Collider::Reshape() {
    if (proxy) proxy->Touch();
}

void BoxCollider::SetBox(const Vec3& newSize, const Vec3& newCenter) {
    size = newSize;
    center = newCenter;
    Reshape();
}

ColliderGeometry BoxCollider::MakeGeometry() {
    return ColliderGeometry::Box(GetTransform(), center, size);
}

std::optional<Bounds> BoxCollider::MakeBounds(bool /*shapeKept*/) {
    return ColliderGeometry::BoundsOfBox(GetTransform(), center, size);
}

ColliderGeometry SphereCollider::MakeGeometry() {
    const Transform& transform = GetTransform();
    return ColliderGeometry::Round({transform.PointToWorld(center), transform.Rotation()},
                                   radius * Largest(transform.Scale()), 0);
}

ColliderGeometry CapsuleCollider::MakeGeometry() {
    const Transform& transform = GetTransform();
    const Vec3 axis = Normalized(capsule.axis);
    const Vec3 scale = transform.Scale();
    const float alongAxis = Length(axis * scale);
    // An axis along x, y or z leaves itself out of the width. Upright with scale (1, 2, 3), a
    // radius of 0.5 and a height of 2 become 0.5 * 3 = 1.5 and 2 * 2 = 4. A slanted axis takes the
    // largest of all three scales.
    const float acrossAxis = axis == glm::round(axis) ? Largest(scale * (1.0f - glm::abs(axis))) : Largest(scale);
    const RigidPose pose{transform.PointToWorld(capsule.center), transform.Rotation() * Quat::Between(Axis::Up, axis)};
    return ColliderGeometry::Round(pose, capsule.radius * acrossAxis, capsule.height * alongAxis);
}

MeshCollider::MeshCollider(MeshPtr collisionMesh, bool isConvex) : mesh(std::move(collisionMesh)), convex(isConvex) {}

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(MeshPtr newMesh) {
    mesh = std::move(newMesh);
    Reshape();
}

void MeshCollider::SetConvex(bool isConvex) {
    convex = isConvex;
    Reshape();
}

const CookedMesh* MeshCollider::Cook() {
    // The body matters only to a mesh that isn't convex already, which spares the others the walk
    // up the parents.
    const RigidBody* body = convex ? nullptr : AttachedBody();
    const bool solid = convex || IsTrigger() || (body && body->IsDynamic());
    if (!cooker) cooker = std::make_unique<MeshCooker>();
    const CookedMesh& cooked = *cooker->Cook(mesh, solid);
    // A mesh whose cooking leaves no surface collides as the box of its bounds.
    const bool boxed = cooked.Surface().IsEmpty();
    outline = cooker->IsBusy() ? Outline::Provisional : boxed ? Outline::Box : Outline::Surface;
    outlineBounds = boxed ? mesh->bounds : cooked.Surface().bounds;
    return boxed ? nullptr : &cooked;
}

ColliderGeometry MeshCollider::MakeGeometry() {
    const Transform& transform = GetTransform();
    if (!mesh || mesh->IsEmpty()) {
        cooker.reset();
        outline = Outline::Nothing;
        return ColliderGeometry::Nothing(transform);
    }
    // `Cook` has to run before `Cooked` is read, and also sets the outline that `MakeBounds`
    // relies on.
    ColliderGeometry geometry = Cook() ? ColliderGeometry::OfMesh(transform, cooker->Cooked())
                                       : ColliderGeometry::Box(transform, mesh->bounds.Center(), mesh->bounds.Size());
    geometry.provisional = cooker->IsBusy();
    return geometry;
}

std::optional<Bounds> MeshCollider::MakeBounds(bool shapeKept) {
    // Finding the body and reaching the cooked mesh are most of the cost of a move.
    if (!shapeKept) {
        // Goes through `MakeGeometry` so that the cooker and the outline are reset as well.
        if (!mesh || mesh->IsEmpty()) return MakeGeometry().bounds;
        Cook();
    }
    // The outline is local to the mesh, so after a move only the transform has to be applied
    // again.
    const Transform& transform = GetTransform();
    switch (outline) {
        case Outline::Nothing: return ColliderGeometry::Nothing(transform).bounds;
        case Outline::Surface: return ColliderGeometry::BoundsOfMesh(transform, outlineBounds);
        case Outline::Box:
            return ColliderGeometry::BoundsOfBox(transform, outlineBounds.Center(), outlineBounds.Size());
        // What stands in for a mesh being prepared is kept whole, so that its bounds and shape stay one.
        case Outline::Provisional: break;
    }
    return std::nullopt;
}

}  // namespace Rubbleyard
