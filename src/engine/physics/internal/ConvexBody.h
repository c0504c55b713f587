#pragma once

#include <vector>

#include "engine/physics/internal/ColliderGeometry.h"

namespace Rubbleyard {

/// A convex collider about its own origin, in the form that finds its contacts with facets fastest.
class ConvexBody {
public:
    ConvexBody() = default;
    explicit ConvexBody(const ColliderGeometry& geometry);

    /// Adds its contacts with the front of `facet` that are nearer than `margin`.
    void Touch(const Facet& facet, float margin, std::vector<Separation>& contacts) const;

private:
    struct Plane {
        Vec3 normal;
        float offset = 0;

        float HeightOf(const Vec3& point) const { return Dot(normal, point) - offset; }
    };

    void TouchAsPill(const Facet& facet, const Plane& surface, float margin, std::vector<Separation>& contacts) const;
    void TouchAsPolyhedron(const Facet& facet, const Plane& surface, float margin,
                           std::vector<Separation>& contacts) const;
    void TouchEdge(const Vec3& from, const Vec3& to, const Vec3& normal, float margin,
                   std::vector<Separation>& contacts) const;

    Pill pill;
    Vec3 center;
    /// Both are empty for a round shape.
    std::vector<Vec3> corners;
    std::vector<Plane> faces;
};

}  // namespace Rubbleyard
