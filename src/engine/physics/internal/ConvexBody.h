#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/internal/ColliderGeometry.h"

namespace Rubbleyard {

/// A convex collider about its own origin, or placed at `within` a frame of its own, in the form that finds its
/// contacts with facets fastest.
class ConvexBody {
public:
    ConvexBody() = default;
    explicit ConvexBody(const ColliderGeometry& geometry, const RigidPose& within = {});

    /// Adds its contacts with the front of `facet` that are nearer than `margin`. Where an edge of the facet runs past
    /// the body, the contacts are measured along their normal, slantwise to the body's faces, and reach twice as far.
    void Touch(const Facet& facet, float margin, std::vector<Separation>& contacts) const;

private:
    struct Plane {
        Vec3 normal;
        float offset = 0;

        float HeightOf(const Vec3& point) const { return Dot(normal, point) - offset; }
    };

    /// How one of the faces stands to a facet: the heights of the facet's corners over it, and how squarely it
    /// meets the contacts' normal.
    struct FaceView {
        std::array<float, 3> heights;
        float facing = 0;
    };

    void TouchAsPill(const Facet& facet, const Plane& surface, float margin, std::vector<Separation>& contacts) const;
    void TouchAsPolyhedron(const Facet& facet, const Plane& surface, float margin,
                           std::vector<Separation>& contacts) const;
    void TouchEdge(const Facet& facet, int from, int to, const Vec3& normal, float margin,
                   std::span<const FaceView> views, std::vector<Separation>& contacts) const;

    Pill pill;
    Vec3 center;
    /// Both are empty for a round shape.
    std::vector<Vec3> corners;
    std::vector<Plane> faces;
};

}  // namespace Rubbleyard
