/*
 * Measures the gap between a thick line segment and another one or a triangle, and sweeps the
 * first towards the second. GapToSegment and GapToFacet find the nearest points of the bare axis
 * and the target; Separate then takes off the radii and picks a normal. Advance asks Separate
 * again after each move, so a sweep is only as exact as those gaps. Pierce, for a line without
 * thickness, goes straight to the facet's plane.
 */
#include "engine/physics/internal/Proximity.h"

#include "engine/physics/internal/Tolerances.h"

namespace Rubbleyard {
namespace {

constexpr float Tiny = 1e-12f;
using Tolerances::SweepContact;
/// A probe that closes in more slowly than this, for each metre that it travels, is sliding past.
constexpr float SlowestApproach = 1e-3f;
// A sweep that has not come into touch after this many steps counts as a miss.
constexpr int MostSweepSteps = 24;

/// The closest points of a probe's axis and a target.
struct Gap {
    Vec3 onProbe;
    Vec3 onTarget;

    float Squared() const { return DistanceSquared(onProbe, onTarget); }
    void KeepIfShorter(const Gap& other) {
        if (other.Squared() < Squared()) *this = other;
    }
};

// The division tells how far along the segment the point projects: 3 along a length of 4 is 12 /
// 16 = 0.75. A segment without length divides 0 by Tiny and yields `from`.
Vec3 ClosestOnSegment(const Vec3& point, const Vec3& from, const Vec3& to) {
    const Vec3 along = to - from;
    return Lerp(from, to, Dot(point - from, along) / std::max(LengthSquared(along), Tiny));
}

Gap GapToSegment(const Pill& probe, const Vec3& from, const Vec3& to) {
    // Start where the two infinite lines are closest; clamping to each segment in turn then lands on the answer.
    const Vec3 axis = probe.b - probe.a;
    const Vec3 across = Cross(axis, to - from);
    const float square = LengthSquared(across);
    // Parallel lines have no single closest place, so they start from `probe.a`; the two
    // projections below still find a shortest gap.
    const float share = square > Tiny ? Dot(Cross(from - probe.a, to - from), across) / square : 0;
    const Vec3 onTarget = ClosestOnSegment(Lerp(probe.a, probe.b, share), from, to);
    return {ClosestOnSegment(onTarget, probe.a, probe.b), onTarget};
}

Gap GapToFacet(const Pill& probe, const Facet& facet, const Vec3& normal) {
    const float heightA = Dot(probe.a - facet.a, normal);
    const float heightB = Dot(probe.b - facet.a, normal);
    // Heights of 3 and -1 cross the plane 3 / 4 of the way along. Without a crossing the nearer
    // end decides. A level probe whose ends both overhang is left to the edges, as it passes over
    // one at that same height.
    const Vec3 lowest = heightA * heightB < 0                   ? Lerp(probe.a, probe.b, heightA / (heightA - heightB))
                        : std::abs(heightA) < std::abs(heightB) ? probe.a
                                                                : probe.b;
    // A facet without area would hold every point, so only its edges are measured.
    if (normal != Vec3() && facet.IsUnder(lowest)) {
        return {lowest, lowest - normal * Dot(lowest - facet.a, normal)};
    }

    Gap gap = GapToSegment(probe, facet.a, facet.b);
    gap.KeepIfShorter(GapToSegment(probe, facet.b, facet.c));
    gap.KeepIfShorter(GapToSegment(probe, facet.c, facet.a));
    return gap;
}

/// The distance between convex things is a convex function of the travel, so each step along its tangent is safe.
template <class Target>
std::optional<SurfaceHit> Advance(const Pill& probe, const Vec3& direction, float reach, const Target& target) {
    float travelled = 0;
    for (int step = 0; step < MostSweepSteps && travelled <= reach; ++step) {
        const Separation apart = Separate(probe.Moved(direction * travelled), target);
        // The gap closed per unit of travel: 1 when heading straight in, 0.5 at 60 degrees to
        // that, where a gap of 1 allows a step of about 2.
        const float approach = -Dot(direction, apart.normal);
        if (approach < SlowestApproach) break;
        if (apart.distance < SweepContact) return SurfaceHit{travelled, apart.point, apart.normal, apart.normal};
        // Stopping just short keeps a probe without a radius outside, where it still has a normal.
        travelled += (apart.distance - SweepContact / 2) / approach;
    }
    return {};
}

}  // namespace

Vec3 Facet::UnitNormal() const {
    const Vec3 normal = AreaNormal();
    const float length = Length(normal);
    return length > Tiny ? normal / length : Vec3();
}

bool Facet::IsUnder(const Vec3& point) const {
    return Footprint(*this).Holds(point);
}

Footprint::Footprint(const Facet& facet)
    : facet(facet), ab(facet.b - facet.a), bc(facet.c - facet.b), ca(facet.a - facet.c), normal(facet.AreaNormal()) {
    constexpr float Hair = 1e-6f;
    // Scaled like the products in `Holds`, so that the spare hair is the same share of any facet:
    // a normal of length 2 gives -4e-6.
    slack = -Hair * LengthSquared(normal);
}

Bounds Pill::SweptBox(const Vec3& travel) const {
    const Bounds box = Box();
    return {glm::min(box.min, box.min + travel), glm::max(box.max, box.max + travel)};
}

Separation Separate(const Pill& probe, const Pill& target) {
    const Gap gap = GapToSegment(probe, target.a, target.b);
    const Vec3 offset = gap.onProbe - gap.onTarget;
    const Vec3 normal = IsNearZero(offset) ? Axis::Right : Normalized(offset);
    return {Length(offset) - probe.radius - target.radius, gap.onTarget + normal * target.radius, normal};
}

Separation Separate(const Pill& probe, const Facet& target) {
    const Vec3 front = target.UnitNormal();
    const Gap gap = GapToFacet(probe, target, front);
    const Vec3 offset = gap.onProbe - gap.onTarget;
    return {Length(offset) - probe.radius, gap.onTarget, IsNearZero(offset) ? front : Normalized(offset)};
}

std::optional<float> Pierce(const Vec3& origin, const Vec3& direction, const Facet& facet) {
    const Vec3 normal = facet.AreaNormal();
    const float approach = -Dot(direction, normal);
    const float height = Dot(origin - facet.a, normal);
    if (approach <= 0 || height < 0) return {};
    // The normal's length cancels out, so it need not be a unit vector. From 6 above, a direction
    // that drops 2 gives 3.
    const float times = height / approach;
    return facet.IsUnder(origin + direction * times) ? std::optional(times) : std::nullopt;
}

std::optional<SurfaceHit> Sweep(const Pill& probe, const Vec3& direction, float reach, const Pill& target) {
    return Advance(probe, direction, reach, target);
}

std::optional<SurfaceHit> Sweep(const Pill& probe, const Vec3& direction, float reach, const Facet& target) {
    const Vec3 front = target.UnitNormal();
    // This also drops a facet without area, whose normal is zero.
    if (-Dot(direction, front) < SlowestApproach) return {};
    std::optional<SurfaceHit> hit = Advance(probe, direction, reach, target);
    if (hit) hit->faceNormal = front;
    return hit;
}

}  // namespace Rubbleyard
