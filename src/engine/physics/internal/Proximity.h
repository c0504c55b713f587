#pragma once

#include <optional>

#include "engine/math/Bounds.h"

namespace Rubbleyard {

/// One triangle of a collider's surface.
struct Facet {
    Vec3 a;
    Vec3 b;
    Vec3 c;

    /// Along the front, and as long as twice the area.
    Vec3 AreaNormal() const { return Cross(b - a, c - a); }
    Vec3 UnitNormal() const;
    /// Whether `point` is straight above or below it, with a hair to spare so that nothing slips between neighbours.
    bool IsUnder(const Vec3& point) const;
    Bounds Box() const { return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}; }
};

/// Tells which points are straight above or below a facet, as `Facet::IsUnder` does, with its sides worked out once.
class Footprint {
public:
    explicit Footprint(const Facet& facet);

    bool Holds(const Vec3& point) const {
        return Dot(Cross(ab, point - facet.a), normal) >= slack && Dot(Cross(bc, point - facet.b), normal) >= slack &&
               Dot(Cross(ca, point - facet.c), normal) >= slack;
    }

private:
    Facet facet;
    Vec3 ab;
    Vec3 bc;
    Vec3 ca;
    Vec3 normal;
    float slack = 0;
};

/// Everything within `radius` of a line segment: a capsule, a sphere or a point.
struct Pill {
    Vec3 a;
    Vec3 b;
    float radius = 0;

    static Pill Sphere(const Vec3& center, float radius) { return {center, center, radius}; }

    Vec3 Center() const { return (a + b) * 0.5f; }
    Pill Moved(const Vec3& offset) const { return {a + offset, b + offset, radius}; }
    Bounds Box(float margin = 0) const {
        return {glm::min(a, b) - (radius + margin), glm::max(a, b) + (radius + margin)};
    }
    Bounds SweptBox(const Vec3& travel) const;
};

/// How a probing pill stands to a target.
struct Separation {
    /// Between the surfaces; negative when they overlap.
    float distance = 0;
    /// On the target.
    Vec3 point;
    /// The way in which the probe gets clear.
    Vec3 normal;
};

/// Where a ray or a moving pill first meets a target.
struct SurfaceHit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
    /// Differs from `normal` where a pill meets an edge.
    Vec3 faceNormal;
};

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

Separation Separate(const Pill& probe, const Pill& target);
/// Takes no notice of which side the probe is on. One whose axis pierces the facet is `-radius` away.
Separation Separate(const Pill& probe, const Facet& target);

/// How many times `direction` a line from `origin` goes before it enters the facet's front.
std::optional<float> Pierce(const Vec3& origin, const Vec3& direction, const Facet& facet);

/// A probe that starts in touch hits at distance 0 if it moves inwards, and otherwise misses.
std::optional<SurfaceHit> Sweep(const Pill& probe, const Vec3& direction, float reach, const Pill& target);
/// As above; only the front of a facet stops a probe.
std::optional<SurfaceHit> Sweep(const Pill& probe, const Vec3& direction, float reach, const Facet& target);

}  // namespace Rubbleyard
