#include "engine/physics/internal/ConvexBody.h"

#include <limits>

namespace Rubbleyard {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
/// What has sunk no deeper than this into a facet's plane is sliding over it, and must not trip on its edge.
constexpr float SeamDepth = 0.04f;
/// A body that overlaps a facet's edge by less than this, sideways, merely brushes past it.
constexpr float BrushDepth = 0.01f;
/// Cosines between two normals: below the first they are square to each other, and above the second they agree.
constexpr float Square = 0.3f;
constexpr float Agreeing = 0.5f;
constexpr float Same = 0.9999f;
/// A normal that leans further behind a facet than this comes from inside the mesh.
constexpr float BackLean = -0.1f;

}  // namespace

ConvexBody::ConvexBody(const ColliderGeometry& geometry) {
    const ColliderGeometry local = geometry.At({});
    if (local.kind == ColliderGeometry::Kind::Round) {
        pill = local.AsPill();
        return;
    }

    for (const Vec3& position : local.mesh->Surface().positions) corners.push_back(position * local.scale);
    for (const Vec3& corner : corners) center += corner / static_cast<float>(corners.size());
    local.VisitFacets(local.bounds, [this](const Facet& facet) {
        const Vec3 normal = facet.UnitNormal();
        const bool known =
            std::ranges::any_of(faces, [&](const Plane& face) { return Dot(face.normal, normal) > Same; });
        if (!known && normal != Vec3()) faces.push_back({normal, Dot(normal, facet.a)});
        return true;
    });
}

void ConvexBody::Touch(const Facet& facet, float margin, std::vector<Separation>& contacts) const {
    const Vec3 front = facet.UnitNormal();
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
    const float gap = std::min(surface.HeightOf(pill.a), surface.HeightOf(pill.b)) - pill.radius;
    if (gap > margin || surface.HeightOf(center) < -pill.radius / 2) return;

    for (const Vec3& end : {pill.a, pill.b}) {
        const float height = surface.HeightOf(end);
        if (height - pill.radius < margin && facet.IsUnder(end)) {
            contacts.push_back({height - pill.radius, end - surface.normal * height, surface.normal});
        }
    }
    for (const Pill& edge : {Pill{facet.a, facet.b}, Pill{facet.b, facet.c}, Pill{facet.c, facet.a}}) {
        Separation apart = Separate(pill, edge);
        if (apart.distance > margin || Dot(apart.normal, surface.normal) < BackLean) continue;
        if (gap > -SeamDepth) apart.normal = surface.normal;
        contacts.push_back(apart);
    }
}

void ConvexBody::TouchAsPolyhedron(const Facet& facet, const Plane& surface, float margin,
                                   std::vector<Separation>& contacts) const {
    float gap = Infinity;
    for (const Vec3& corner : corners) gap = std::min(gap, surface.HeightOf(corner));
    // A body that is three quarters through belongs to the other side.
    if (gap > margin || surface.HeightOf(center) < gap / 3 - margin) return;

    // The face that comes nearest to keeping the facet out.
    float faceGap = -Infinity;
    Vec3 faceNormal;
    for (const Plane& face : faces) {
        const float height = std::min({face.HeightOf(facet.a), face.HeightOf(facet.b), face.HeightOf(facet.c)});
        if (height > margin) return;
        if (height < faceGap) continue;
        faceGap = height;
        faceNormal = -face.normal;
    }

    const float lean = Dot(faceNormal, surface.normal);
    const bool onFace = gap <= -SeamDepth && faceGap > gap + BrushDepth;
    if (onFace ? lean < BackLean : faceGap > -BrushDepth && std::abs(lean) < Square) return;

    const Vec3 normal = onFace ? faceNormal : surface.normal;
    TouchEdge(facet.a, facet.b, normal, margin, contacts);
    TouchEdge(facet.b, facet.c, normal, margin, contacts);
    TouchEdge(facet.c, facet.a, normal, margin, contacts);
    for (const Vec3& corner : corners) {
        const float height = surface.HeightOf(corner);
        // Against one of the body's faces, only a corner that has barely come through still counts.
        if (height < margin && (!onFace || height > -SeamDepth) && facet.IsUnder(corner)) {
            contacts.push_back({height, corner - surface.normal * height, surface.normal});
        }
    }
}

void ConvexBody::TouchEdge(const Vec3& from, const Vec3& to, const Vec3& normal, float margin,
                           std::vector<Separation>& contacts) const {
    float enter = 0;
    float leave = 1;
    for (const Plane& face : faces) {
        const float reach = -Dot(face.normal, normal) > Agreeing ? margin : 0;
        const float fromHeight = face.HeightOf(from) - reach;
        const float toHeight = face.HeightOf(to) - reach;
        if (fromHeight > 0 && toHeight > 0) return;
        if (fromHeight > 0) enter = std::max(enter, fromHeight / (fromHeight - toHeight));
        if (toHeight > 0) leave = std::min(leave, fromHeight / (fromHeight - toHeight));
    }
    if (enter > leave) return;

    // The middle is the deepest where the edge cuts across one of the body's own.
    for (const float share : {enter, (enter + leave) / 2, leave}) {
        const Vec3 point = Lerp(from, to, share);
        float distance = -Infinity;
        for (const Plane& face : faces) {
            const float facing = -Dot(face.normal, normal);
            if (facing > Agreeing) distance = std::max(distance, face.HeightOf(point) / facing);
        }
        if (distance > -Infinity) contacts.push_back({distance, point, normal});
    }
}

}  // namespace Rubbleyard
