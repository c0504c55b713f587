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
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    return Proxy().Geometry().bounds;
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    return Proxy().Geometry().ClosestPoint(point);
}

std::vector<Vec3> Collider::WorldTriangles() const {
    ColliderGeometry geometry = Proxy().Geometry();
    if (geometry.kind == ColliderGeometry::Kind::Round) geometry = geometry.Boxed();
    std::vector<Vec3> corners;
    geometry.VisitFacets(geometry.bounds, [&](const Facet& facet) {
        corners.insert(corners.end(), {facet.a, facet.b, facet.c});
        return true;
    });
    return corners;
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

ColliderGeometry MeshCollider::MakeGeometry() {
    const Transform& transform = GetTransform();
    if (!mesh || mesh->IsEmpty()) {
        cooker.reset();
        return ColliderGeometry::Nothing(transform);
    }

    const RigidBody* body = convex ? nullptr : AttachedBody();
    const bool solid = convex || IsTrigger() || (body && body->IsDynamic());
    const auto box = [&] { return ColliderGeometry::Box(transform, mesh->bounds.Center(), mesh->bounds.Size()); };

    if (!cooker) cooker = std::make_unique<MeshCooker>();
    const std::shared_ptr<const CookedMesh>& cooked = cooker->Cook(mesh, solid);
    ColliderGeometry geometry = cooked->Surface().IsEmpty() ? box() : ColliderGeometry::OfMesh(transform, cooked);
    geometry.provisional = cooker->IsBusy();
    return geometry;
}

}  // namespace Rubbleyard
