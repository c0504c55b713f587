/*
 * Makes collider shapes in world space and answers queries on them. A round shape is handled as a
 * pill; the others are a shared cooked mesh with a pose and a stretch. Most facet queries take a
 * box into the mesh's own space to pick out facets, then measure these in world space, while
 * `Contains`, `Cuts` and `Raycast` do their tests in mesh space. Queries change nothing in the
 * shape, and several lean on `Contains`, because facets alone cannot tell a probe deep inside from
 * one far away.
 */
#include "engine/physics/internal/ColliderGeometry.h"

#include <limits>

#include "engine/physics/internal/Tolerances.h"

namespace Rubbleyard {
namespace {

using Tolerances::SmallestScale;
constexpr float Infinity = std::numeric_limits<float>::infinity();

/// The box, along other axes, around a box that has been turned.
Bounds Turned(const Vec3& center, const Vec3& extents, const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned axis adds its absolute share: extents (2, 1, 1) turned 90 degrees about z reach
    // (1, 2, 1).
    const Vec3 reach = glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
    return {center - reach, center + reach};
}

/// Cuts away what lies in front of `plane`.
void ClipBehind(std::vector<Vec3>& polygon, const Facet& plane) {
    // The normal's length does not matter, as only signs and a ratio of heights are used.
    const Vec3 normal = plane.AreaNormal();
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, not referenced, since `push_back` may move the storage. The new corners gather
        // behind the old ones, which are erased at the end.
        const Vec3 from = polygon[i];
        const Vec3 to = polygon[(i + 1) % count];
        const float fromHeight = Dot(from - plane.a, normal);
        const float toHeight = Dot(to - plane.a, normal);
        if (fromHeight <= 0) polygon.push_back(from);
        // Heights of -1 and 3 cut the edge at -1 / -4 = 0.25 of its length. A corner on the plane
        // is kept and makes no second one.
        if (fromHeight * toHeight < 0) polygon.push_back(Lerp(from, to, fromHeight / (fromHeight - toHeight)));
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

/// Takes a probe that is behind or through a facet out by the front.
Separation ThroughFront(const Pill& probe, const Facet& facet, const Separation& apart) {
    const Vec3 front = facet.UnitNormal();
    // Adding the radius back gives the distance from the probe's axis to the facet. Near zero, the
    // axis goes through it and the normal between them has no reliable direction.
    const bool pierced = apart.distance + probe.radius < ShortestDirection;
    if (!pierced && Dot(apart.normal, front) > -ShortestDirection) return apart;
    // The deeper end decides: ends at 0.3 and -0.2 with a radius of 0.5 give -0.7, so 0.7 along
    // the front frees the whole probe.
    const float lowest = std::min(Dot(probe.a - facet.a, front), Dot(probe.b - facet.a, front));
    return {lowest - probe.radius, apart.point, front};
}

}  // namespace

ColliderGeometry ColliderGeometry::Nothing(const Transform& transform) {
    const RigidPose pose = RigidPose::Of(transform);
    return {.pose = pose, .bounds = {pose.position, pose.position}};
}

ColliderGeometry ColliderGeometry::Round(const RigidPose& pose, float radius, float height) {
    radius = std::max(radius, SmallestScale);
    // `height` includes the round ends: 2 with a radius of 0.5 leaves half an axis of 0.5. A
    // height below the diameter gives a sphere.
    ColliderGeometry round{Kind::Round, pose, {radius, std::max(height / 2 - radius, 0.0f), 0}};
    round.bounds = round.AsPill().Box();
    return round;
}

ColliderGeometry ColliderGeometry::Box(const Transform& transform, const Vec3& center, const Vec3& size) {
    return Faceted(Kind::Box, {transform.PointToWorld(center), transform.Rotation()}, size * transform.Scale(),
                   CookedMesh::UnitCube());
}

ColliderGeometry ColliderGeometry::OfMesh(const Transform& transform, std::shared_ptr<const CookedMesh> mesh) {
    const Kind kind = mesh->IsConvex() ? Kind::Hull : Kind::Triangles;
    return Faceted(kind, RigidPose::Of(transform), transform.Scale(), std::move(mesh));
}

Bounds ColliderGeometry::BoundsOfBox(const Transform& transform, const Vec3& center, const Vec3& size) {
    // Takes the same pose and stretch as `Box`; the two must change together or the bounds will
    // disagree.
    return FacetedBounds({transform.PointToWorld(center), transform.Rotation()}, size * transform.Scale(),
                         CookedMesh::UnitCube()->Surface().bounds);
}

Bounds ColliderGeometry::BoundsOfMesh(const Transform& transform, const Bounds& surface) {
    return FacetedBounds(RigidPose::Of(transform), transform.Scale(), surface);
}

ColliderGeometry ColliderGeometry::Faceted(Kind kind, const RigidPose& pose, const Vec3& scale,
                                           std::shared_ptr<const CookedMesh> mesh) {
    const Bounds surface = mesh->Surface().bounds;
    // The surface's bounds are copied above because `mesh` is moved away here. The least scale
    // keeps later divisions by `scale` finite.
    ColliderGeometry faceted{kind, pose, glm::max(scale, SmallestScale), std::move(mesh)};
    faceted.bounds = FacetedBounds(pose, scale, surface);
    return faceted;
}

Bounds ColliderGeometry::FacetedBounds(const RigidPose& pose, const Vec3& scale, const Bounds& surface) {
    const Vec3 stretch = glm::max(scale, SmallestScale);
    const Bounds local{surface.min * stretch, surface.max * stretch};
    return Turned(pose * local.Center(), local.Extents(), pose.rotation);
}

ColliderGeometry ColliderGeometry::At(const RigidPose& newPose) const {
    // Turns the stored radius and half axis back into a full height: 0.5 and 0.5 give 2, which
    // `Round` splits the same way.
    return mesh ? Faceted(kind, newPose, scale, mesh) : Round(newPose, scale.x, 2 * (scale.x + scale.y));
}

ColliderGeometry ColliderGeometry::Boxed() const {
    const Bounds local = LocalBox();
    return Faceted(Kind::Box, {pose * local.Center(), pose.rotation}, local.Size(), CookedMesh::UnitCube());
}

bool ColliderGeometry::HasShapeOf(const ColliderGeometry& other) const {
    constexpr float Rounding = 1e-3f;
    // The pose is left out on purpose of the comparison, and meshes match only if they are the
    // same object. The tolerance grows with the size: a scale of length 5 may differ by 0.005.
    return kind == other.kind && mesh == other.mesh && Distance(scale, other.scale) <= Rounding * Length(scale);
}

Pill ColliderGeometry::AsPill() const {
    const Vec3 half = pose.rotation * Vec3(0, scale.y, 0);
    return {pose.position - half, pose.position + half, scale.x};
}

Bounds ColliderGeometry::LocalBox() const {
    if (!mesh) return Pill{{0, -scale.y, 0}, {0, scale.y, 0}, scale.x}.Box();
    return {mesh->Surface().bounds.min * scale, mesh->Surface().bounds.max * scale};
}

Bounds ColliderGeometry::ToLocal(const RigidPose& at, const Bounds& box) const {
    // The small margin keeps a flat box, or one that rounding has shrunk, from missing facets it
    // touches. A box too large only costs a few more visits.
    const Bounds local = Turned(at.Inverse() * box.Center(), box.Extents() + SmallestScale, at.rotation.Inverse());
    return {local.min / scale, local.max / scale};
}

bool ColliderGeometry::Contains(const Vec3& point) const {
    // Loose triangles enclose nothing, and the bounds rule out most distant points before any
    // facet is read.
    if (kind == Kind::Nothing || kind == Kind::Triangles || !bounds.Contains(point)) return false;
    if (kind == Kind::Round) return Separate(Pill::Sphere(point, 0), AsPill()).distance < 0;
    const Vec3 local = ToLocal(point);
    // Inside means behind every facet's plane, which holds only for convex meshes. The first plane
    // with the point in front ends the visit. A point on a plane counts as inside, unlike one on a
    // round surface.
    return mesh->VisitWithin(mesh->Surface().bounds,
                             [&](const Facet& facet) { return Dot(local - facet.a, facet.AreaNormal()) <= 0; });
}

Vec3 ColliderGeometry::ClosestPoint(const Vec3& point) const {
    if (kind == Kind::Nothing || !IsFinite(point)) return pose.position;
    if (Contains(point)) return point;
    const Pill probe = Pill::Sphere(point, 0);
    if (kind == Kind::Round) return Separate(probe, AsPill()).point;

    // The search widens until it holds the best point so far, and so seldom sees more than a corner of a large mesh.
    const float outside = Distance(point, bounds.ClosestPoint(point));
    // If no facet is ever found, the pose's position is the answer.
    Separation best{Infinity, pose.position};
    // Nothing can be nearer than `outside`. With that at 1, the first search reaches 1.25, and a
    // point found at 1.1 ends it. One found at 1.4 may have a nearer rival beyond the reach, so
    // the next search goes to exactly 1.4 and settles it.
    for (float extra = 0.25f, reach = -1; best.distance > reach && std::isfinite(extra); extra *= 2) {
        reach = std::min(outside + extra, best.distance);
        VisitFacets(probe.Box(reach), [&](const Facet& facet) {
            const Separation apart = Separate(probe, facet);
            if (apart.distance < best.distance) best = apart;
            return true;
        });
    }
    return best.point;
}

bool ColliderGeometry::Overlaps(const Pill& probe) const {
    if (kind == Kind::Round) return Separate(probe, AsPill()).distance <= 0;
    // A visitor that returns false has found contact. If no facet is touched, the probe is wholly
    // inside or wholly outside, so one of its points decides.
    return !VisitFacets(probe.Box(), [&](const Facet& facet) { return Separate(probe, facet).distance > 0; }) ||
           Contains(probe.a);
}

bool ColliderGeometry::Overlaps(const ColliderGeometry& other) const {
    if (kind == Kind::Nothing || other.kind == Kind::Nothing || !Intersect(bounds, other.bounds)) return false;
    if (other.kind == Kind::Round) return Overlaps(other.AsPill());
    if (kind == Kind::Round) return other.Overlaps(AsPill());
    // A shape of ours inside `other` is caught by `Cuts`, which keeps enclosed facets. The reverse
    // case, `other` inside us without touching a facet, needs the test of one of its corners.
    return !VisitFacets(other.bounds, [&](const Facet& facet) { return !other.Cuts(facet); }) ||
           Contains(other.pose * (other.mesh->Surface().positions[0] * other.scale));
}

bool ColliderGeometry::Cuts(const Facet& facet) const {
    // Clips the facet by every plane of this convex mesh. Whatever is left lies inside, so an
    // empty polygon means no contact and stops the visit early.
    std::vector<Vec3> polygon{ToLocal(facet.a), ToLocal(facet.b), ToLocal(facet.c)};
    return mesh->VisitWithin(mesh->Surface().bounds, [&](const Facet& plane) {
        ClipBehind(polygon, plane);
        return !polygon.empty();
    });
}

std::optional<Separation> ColliderGeometry::Penetration(const Pill& probe) const {
    using Tolerances::NearestTie;
    std::optional<Separation> best;
    if (kind == Kind::Round) best = Separate(probe, AsPill());

    // The nearest facet tells inside from outside. Of several as near, the one with the shortest way out is right.
    const bool inside = Contains(probe.Center());
    // From outside, only facets that the probe touches count, so the limit starts at 0. From
    // inside, all facets are visited and the nearest one sets it.
    float nearest = inside ? Infinity : 0;
    VisitFacets(inside ? bounds : probe.Box(), [&](const Facet& facet) {
        const Separation apart = Separate(probe, facet);
        if (apart.distance > nearest + NearestTie) return true;
        const Separation out = ThroughFront(probe, facet, apart);
        // A clearly nearer facet replaces the best outright. Among ties the larger distance wins:
        // -0.3 beats -0.5, being the shorter way out.
        if (!best || apart.distance < nearest - NearestTie || out.distance > best->distance) best = out;
        nearest = std::min(nearest, apart.distance);
        return true;
    });
    // A probe that merely touches, at distance 0, has nothing to be pushed out of.
    return best && best->distance < 0 ? best : std::nullopt;
}

std::optional<SurfaceHit> ColliderGeometry::Raycast(const Ray& ray, float reach) const {
    if (kind == Kind::Nothing || Contains(ray.origin)) return {};
    if (kind == Kind::Round) return Sweep(Pill::Sphere(ray.origin, 0), ray.direction, reach);

    const Vec3 origin = ToLocal(ray.origin);
    // Left unnormalised, so a distance along the ray means the same in both spaces: at scale 2 the
    // direction has half its length, and a facet 3 mesh units away is met at 6 metres.
    const Vec3 direction = pose.rotation.Inverse() * ray.direction / scale;
    std::optional<Facet> first;
    mesh->VisitAlong(origin, origin + direction * reach, [&](const Facet& facet) {
        const std::optional<float> distance = Pierce(origin, direction, facet);
        if (!distance || *distance > reach) return;
        // Shortening the reach makes each later facet compete with the nearest hit so far.
        reach = *distance;
        first = facet;
    });
    if (!first) return {};
    // Normals stretch by the inverse of the scale, or they would tilt off the surface: at scale
    // (2, 1, 1), one along (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
    const Vec3 normal = pose.rotation * glm::normalize(first->UnitNormal() / scale);
    return SurfaceHit{reach, ray.PointAt(reach), normal, normal};
}

std::optional<SurfaceHit> ColliderGeometry::Sweep(const Pill& probe, const Vec3& direction, float reach) const {
    if (kind == Kind::Round) return Rubbleyard::Sweep(probe, direction, reach, AsPill());
    std::optional<SurfaceHit> first;
    VisitFacets(probe.SweptBox(direction * reach), [&](const Facet& facet) {
        // The qualified name is needed, because the member `Sweep` hides the free functions. The
        // box keeps the full reach, while each hit shortens the one that later facets are tested
        // with.
        if (const auto hit = Rubbleyard::Sweep(probe, direction, reach, facet)) {
            first = hit;
            reach = hit->distance;
        }
        return true;
    });
    return first;
}

}  // namespace Rubbleyard
