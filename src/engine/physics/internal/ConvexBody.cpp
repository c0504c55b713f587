/*
 * Reduces a convex collider to a pill or to corners and face planes, then finds its contacts with
 * single facets. `Touch` tells the two forms apart by whether there are corners. A pill is tested
 * by its ends and against the facet's edges. A polyhedron first looks for a plane that keeps the
 * two apart, then chooses the contact normal, clips the facet's edges against its faces and last
 * tests its own corners against the facet. Distances are negative where the two overlap, and
 * contacts are appended to the caller's list.
 */
#include "engine/physics/internal/ConvexBody.h"

#include <limits>

#include "engine/physics/internal/Tolerances.h"

namespace Rubbleyard {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
using Tolerances::BrushDepth;
using Tolerances::SeamDepth;
/// Cosines between two normals: below the first they are square to each other, and above the second they agree.
constexpr float Square = 0.3f;
constexpr float Agreeing = 0.5f;
// About 0.8 degrees apart.
constexpr float Same = 0.9999f;
/// A normal that leans further behind a facet than this comes from inside the mesh.
constexpr float BackLean = -0.1f;

}  // namespace

ConvexBody::ConvexBody(const ColliderGeometry& geometry, const RigidPose& within) {
    const ColliderGeometry local = geometry.At(within);
    if (local.kind == ColliderGeometry::Kind::Round) {
        pill = local.AsPill();
        center = pill.Center();
        return;
    }

    for (const Vec3& position : local.mesh->Surface().positions) corners.push_back(within * (position * local.scale));
    // The mean of the mesh's positions, not its centre of volume: a position listed twice weighs
    // twice.
    for (const Vec3& corner : corners) center += corner / static_cast<float>(corners.size());
    local.VisitFacets(local.bounds, [this](const Facet& facet) {
        const Vec3 normal = facet.UnitNormal();
        // A convex body has one face in each direction, so the normal alone identifies it. A box
        // of twelve triangles ends up with six planes, which shortens every later loop over the
        // faces.
        const bool known =
            std::ranges::any_of(faces, [&](const Plane& face) { return Dot(face.normal, normal) > Same; });
        if (!known && normal != Vec3()) faces.push_back({normal, Dot(normal, facet.a)});
        return true;
    });
}

void ConvexBody::Touch(const Facet& facet, float margin, std::vector<Separation>& contacts) const {
    const Vec3 front = facet.UnitNormal();
    // A facet without area has no normal and so no front to touch.
    if (front == Vec3()) return;
    const Plane surface{front, Dot(front, facet.a)};
    if (corners.empty()) {
        TouchAsPill(facet, surface, margin, contacts);
    } else {
        TouchAsPolyhedron(facet, surface, margin, contacts);
    }
}

void ConvexBody::TouchAsPill(const Facet& facet, const Plane& surface, float margin,
                             std::vector<Separation>& contacts) const {
    // Ends 0.7 and 1.2 above the surface with a radius of 0.5 leave a gap of 0.2.
    const float gap = std::min(surface.HeightOf(pill.a), surface.HeightOf(pill.b)) - pill.radius;
    if (gap > margin || surface.HeightOf(center) < -pill.radius / 2) return;

    for (const Vec3& end : {pill.a, pill.b}) {
        const float height = surface.HeightOf(end);
        if (height - pill.radius < margin && facet.IsUnder(end)) {
            contacts.push_back({height - pill.radius, end - surface.normal * height, surface.normal});
        }
    }
    // A long pill may cross a small facet with both ends beyond it, and then only the edges find
    // the contact.
    for (const Pill& edge : {Pill{facet.a, facet.b}, Pill{facet.b, facet.c}, Pill{facet.c, facet.a}}) {
        Separation apart = Separate(pill, edge);
        if (apart.distance > margin || Dot(apart.normal, surface.normal) < BackLean) continue;
        // In a shallow contact the direction to an edge could point sideways and catch the pill on
        // the seam between two facets, so the surface's normal replaces it.
        if (gap > -SeamDepth) apart.normal = surface.normal;
        contacts.push_back(apart);
    }
}

void ConvexBody::TouchAsPolyhedron(const Facet& facet, const Plane& surface, float margin,
                                   std::vector<Separation>& contacts) const {
    // Each height is needed again below. The step finds one pair's contacts at a time, so the lists are kept.
    thread_local std::vector<float> cornerHeights;
    thread_local std::vector<FaceView> views;
    cornerHeights.resize(corners.size());
    // The height of the lowest corner. A box of height 1 sunk by 0.75 has a gap of -0.75 and its
    // center at -0.25, which is the gap / 3 of the test below before the margin is added.
    float gap = Infinity;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        cornerHeights[i] = surface.HeightOf(corners[i]);
        gap = std::min(gap, cornerHeights[i]);
    }
    // A body that is three quarters through belongs to the other side.
    if (gap > margin || surface.HeightOf(center) < gap / 3 - margin) return;

    // The face that comes nearest to keeping the facet out.
    views.resize(faces.size());
    float faceGap = -Infinity;
    Vec3 faceNormal;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Plane& face = faces[i];
        std::array<float, 3>& heights = views[i].heights;
        heights = {face.HeightOf(facet.a), face.HeightOf(facet.b), face.HeightOf(facet.c)};
        const float height = std::min({heights[0], heights[1], heights[2]});
        // All three corners lie beyond this face by more than the margin, so its plane separates
        // the facet from the body.
        if (height > margin) return;
        if (height < faceGap) continue;
        faceGap = height;
        // Turned round, so that it points from the facet towards the body as the surface's normal
        // does.
        faceNormal = -face.normal;
    }

    const float lean = Dot(faceNormal, surface.normal);
    // The shallower way out wins, but a face has to win clearly. With a gap of -0.2 and a face gap
    // of -0.05, the face is chosen if `SeamDepth` is at most 0.2 and `BrushDepth` is under 0.15.
    const bool onFace = gap <= -SeamDepth && faceGap > gap + BrushDepth;
    // Drops a push out through the facet's back, and a facet that the body merely brushes with a
    // face nearly square to it.
    if (onFace ? lean < BackLean : faceGap > -BrushDepth && std::abs(lean) < Square) return;

    const Vec3 normal = onFace ? faceNormal : surface.normal;
    // 1 for a face that looks straight against the normal, 0 for one square to it. `TouchEdge`
    // reads this, so it has to be filled in first.
    for (std::size_t i = 0; i < faces.size(); ++i) views[i].facing = -Dot(faces[i].normal, normal);
    TouchEdge(facet, 0, 1, normal, margin, views, contacts);
    TouchEdge(facet, 1, 2, normal, margin, views, contacts);
    TouchEdge(facet, 2, 0, normal, margin, views, contacts);
    const Footprint footprint(facet);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float height = cornerHeights[i];
        // Against one of the body's faces, only a corner that has barely come through still counts.
        if (height < margin && (!onFace || height > -SeamDepth) && footprint.Holds(corners[i])) {
            contacts.push_back({height, corners[i] - surface.normal * height, surface.normal});
        }
    }
}

void ConvexBody::TouchEdge(const Facet& facet, int from, int to, const Vec3& normal, float margin,
                           std::span<const FaceView> views, std::vector<Separation>& contacts) const {
    float enter = 0;
    float leave = 1;
    for (const FaceView& view : views) {
        // Only faces that look towards the facet are moved out by the margin. Otherwise an edge
        // passing beside the body would count as touching.
        const float reach = view.facing > Agreeing ? margin : 0;
        const float fromHeight = view.heights[from] - reach;
        const float toHeight = view.heights[to] - reach;
        if (fromHeight > 0 && toHeight > 0) return;
        // Heights of 0.2 and -0.6 put the entry at 0.2 / 0.8 = 0.25 of the edge. Just one end is
        // above the face here, so the divisor is not zero.
        if (fromHeight > 0) enter = std::max(enter, fromHeight / (fromHeight - toHeight));
        if (toHeight > 0) leave = std::min(leave, fromHeight / (fromHeight - toHeight));
    }
    if (enter > leave) return;

    // The middle is the deepest where the edge cuts across one of the body's own.
    const std::array<Vec3, 3> ends{facet.a, facet.b, facet.c};
    for (const float share : {enter, (enter + leave) / 2, leave}) {
        const Vec3 point = Lerp(ends[from], ends[to], share);
        float distance = -Infinity;
        for (std::size_t i = 0; i < faces.size(); ++i) {
            // Dividing turns a height over the face into a distance along the normal: 0.08 at a
            // facing of 0.8 is 0.1. The largest one counts, as the face that is passed first on
            // the way out.
            if (views[i].facing > Agreeing) distance = std::max(distance, faces[i].HeightOf(point) / views[i].facing);
        }
        // Without a face that looks towards the facet there is nothing to measure from, and the
        // point is left out.
        if (distance > -Infinity) contacts.push_back({distance, point, normal});
    }
}

}  // namespace Rubbleyard
