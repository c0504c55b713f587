#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

class ColliderProxy;
class CookedMesh;
class MeshCooker;
class RigidBody;
struct ColliderGeometry;

/// Two surfaces that touch use the mean of their values.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0;
};

/// The shape of an object for physics and queries, while the component runs. Sizes are local: the transform scales
/// them.
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger stops nothing and reports what overlaps it, if either of the two has a body or is a controller.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger);
    const PhysicsMaterial& GetMaterial() const { return material; }
    void SetMaterial(const PhysicsMaterial& newMaterial) { material = newMaterial; }

    /// The nearest body at or above this collider, or null.
    RigidBody* AttachedBody() const;

    Bounds WorldBounds() const;
    /// `point` itself when that is inside. A concave mesh has no inside.
    Vec3 ClosestPoint(const Vec3& point) const;
    /// Three world-space corners for each triangle of the surface; a sphere or capsule gives the box around it.
    std::vector<Vec3> WorldTriangles() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnRearranged() override;

    /// For the engine itself.
    ColliderProxy& Proxy() const;

protected:
    Collider();
    /// Call after a change to what `MakeGeometry` gives.
    void Reshape();

private:
    friend class ColliderProxy;

    virtual ColliderGeometry MakeGeometry() = 0;
    /// The bounds of what `MakeGeometry` gives, or nothing where only making that will do. `shapeKept`: nothing that
    /// decides the shape has changed since the last of these two calls.
    virtual std::optional<Bounds> MakeBounds(bool shapeKept);

    bool trigger = false;
    PhysicsMaterial material;
    mutable std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vec3& boxSize = Vec3(1), const Vec3& boxCenter = {})
        : size(boxSize), center(boxCenter) {}

    void SetBox(const Vec3& newSize, const Vec3& newCenter = {});

private:
    ColliderGeometry MakeGeometry() override;
    std::optional<Bounds> MakeBounds(bool shapeKept) override;

    Vec3 size;
    Vec3 center;
};

/// Stays round: the largest of the three scales counts.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f, const Vec3& sphereCenter = {})
        : radius(sphereRadius), center(sphereCenter) {}

private:
    ColliderGeometry MakeGeometry() override;

    float radius;
    Vec3 center;
};

struct CapsuleDesc {
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Vec3 center;
    /// The local direction of its length.
    Vec3 axis = Axis::Up;
};

class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(const CapsuleDesc& desc = {}) : capsule(desc) {}

private:
    ColliderGeometry MakeGeometry() override;

    CapsuleDesc capsule;
};

/// Collides as a mesh's triangles, which have a front only, or as their convex hull. It is always the hull on a dynamic
/// body and as a trigger. Only the mesh's positions, indices and bounds are read, and not before they are needed.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr collisionMesh = nullptr, bool isConvex = false);
    ~MeshCollider() override;

    const MeshPtr& GetMesh() const { return mesh; }
    /// A large mesh that replaces another is prepared on a worker, and the old one stands in for a frame or so.
    /// A null or empty mesh collides with nothing.
    void SetMesh(MeshPtr newMesh);

    bool IsConvex() const { return convex; }
    void SetConvex(bool isConvex);

private:
    ColliderGeometry MakeGeometry() override;
    std::optional<Bounds> MakeBounds(bool shapeKept) override;
    /// Null when it collides as the box around its mesh.
    const CookedMesh* Cook();

    MeshPtr mesh;
    bool convex;
    std::unique_ptr<MeshCooker> cooker;
    /// What the last making of the geometry or bounds found, for a move that changes nothing else.
    enum class Outline { Nothing, Surface, Box, Provisional };
    Outline outline = Outline::Nothing;
    /// The cooked surface's, or the mesh's for a box.
    Bounds outlineBounds;
};

}  // namespace Rubbleyard
