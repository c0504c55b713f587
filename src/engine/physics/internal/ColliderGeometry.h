#pragma once

#include "engine/math/Ray.h"
#include "engine/physics/internal/CookedMesh.h"
#include "engine/physics/internal/RigidPose.h"

namespace Rubbleyard {

/// A collider's shape as it stands in the world. Everything is either round or made of facets, and every query is
/// worked out exactly from those two, which the library's iterative casts are not against large shapes.
struct ColliderGeometry {
    enum class Kind { Nothing, Round, Box, Hull, Triangles };

    Kind kind = Kind::Nothing;
    RigidPose pose;
    /// Stretches `mesh`. For a round shape, x is the radius and y half the length of its axis, which is the local y.
    Vec3 scale;
    std::shared_ptr<const CookedMesh> mesh;
    Bounds bounds;
    /// It stands in for one that is being prepared.
    bool provisional = false;

    static ColliderGeometry Nothing(const Transform& transform);
    static ColliderGeometry Round(const RigidPose& pose, float radius, float height);
    static ColliderGeometry Box(const Transform& transform, const Vec3& center, const Vec3& size);
    static ColliderGeometry OfMesh(const Transform& transform, std::shared_ptr<const CookedMesh> mesh);
    /// The bounds of what `Box` and `OfMesh` make, found without making it.
    static Bounds BoundsOfBox(const Transform& transform, const Vec3& center, const Vec3& size);
    /// `surface`: the bounds of the cooked mesh's surface.
    static Bounds BoundsOfMesh(const Transform& transform, const Bounds& surface);

    /// The same shape somewhere else.
    ColliderGeometry At(const RigidPose& newPose) const;
    /// The box around it, along its own axes.
    ColliderGeometry Boxed() const;
    bool HasShapeOf(const ColliderGeometry& other) const;
    /// For a round shape.
    Pill AsPill() const;
    /// The box around the shape, along the axes of `pose`.
    Bounds LocalBox() const;
    /// Visits, in world space, at least the facets that reach into `box`. Returns false if the visitor ended the
    /// search.
    template <class Visit>
    bool VisitFacets(const Bounds& box, Visit&& visit) const {
        if (!mesh || !Intersect(box, bounds)) return true;
        return mesh->VisitWithin(ToLocal(box), [&](const Facet& facet) { return visit(ToWorld(facet)); });
    }

    /// Visits what `At(newPose).VisitFacets(box, visit)` would, without making the shape, and searches the mesh
    /// through the leaves that `nearby` keeps, widened by `reach` (in the mesh's own units) when it must look again.
    template <class Visit>
    bool VisitFacetsAt(const RigidPose& newPose, const Bounds& box, CookedMesh::Nearby& nearby, const Vec3& reach,
                       Visit&& visit) const {
        if (!mesh || !Intersect(box, FacetedBounds(newPose, scale, mesh->Surface().bounds))) return true;
        CookedMesh::Search search(*mesh, ToLocal(newPose, box), nearby, reach);
        for (Facet facet; search.Next(facet);) {
            if (!visit(ToWorld(newPose, facet))) return false;
        }
        return true;
    }

    /// Never true of loose triangles.
    bool Contains(const Vec3& point) const;
    Vec3 ClosestPoint(const Vec3& point) const;
    bool Overlaps(const Pill& probe) const;
    /// `other` must not be loose triangles.
    bool Overlaps(const ColliderGeometry& other) const;
    /// The shortest way out for a probe that overlaps.
    std::optional<Separation> Penetration(const Pill& probe) const;
    /// Misses from inside.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float reach) const;
    std::optional<SurfaceHit> Sweep(const Pill& probe, const Vec3& direction, float reach) const;

private:
    static ColliderGeometry Faceted(Kind kind, const RigidPose& pose, const Vec3& scale,
                                    std::shared_ptr<const CookedMesh> mesh);
    /// Of a mesh with `surface` for bounds, stretched by `scale` at least as far as the smallest scale.
    static Bounds FacetedBounds(const RigidPose& pose, const Vec3& scale, const Bounds& surface);

    /// A box along the mesh's axes, unscaled, around `box`, with the mesh at `at`.
    Bounds ToLocal(const RigidPose& at, const Bounds& box) const;
    Bounds ToLocal(const Bounds& box) const { return ToLocal(pose, box); }
    Vec3 ToLocal(const Vec3& point) const { return pose.rotation.Inverse() * (point - pose.position) / scale; }
    Facet ToWorld(const RigidPose& at, const Facet& local) const {
        return {at * (local.a * scale), at * (local.b * scale), at * (local.c * scale)};
    }
    Facet ToWorld(const Facet& local) const { return ToWorld(pose, local); }
    bool Cuts(const Facet& facet) const;
};

}  // namespace Rubbleyard
