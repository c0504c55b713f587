#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

/// Distances, hits and insides worked out the slow and obvious way: by walking along a segment or a travel in small
/// steps, and by trying every triangle of a surface. Each walk minimises a convex function, which has one valley, so a
/// dense walk followed by denser walks around its best sample closes in on the true minimum.
namespace Rubbleyard::Plain {

struct Triangle {
    Vec3 a;
    Vec3 b;
    Vec3 c;
};

/// The smallest value of a convex function over [from, to], and where it is.
struct Minimum {
    float at = 0;
    float value = 0;
};
Minimum MinimiseConvex(const std::function<float(float)>& function, float from = 0, float to = 1);

Vec3 ClosestOnSegment(const Vec3& point, const Vec3& from, const Vec3& to);
/// By the signs of the three corner areas around the point's foot; otherwise the nearest point of an edge.
Vec3 ClosestOnTriangle(const Vec3& point, const Triangle& triangle);
float PointToSegment(const Vec3& point, const Vec3& from, const Vec3& to);
float PointToTriangle(const Vec3& point, const Triangle& triangle);
/// By a walk along the first segment.
float SegmentToSegment(const Vec3& a, const Vec3& b, const Vec3& from, const Vec3& to);
float SegmentToTriangle(const Vec3& a, const Vec3& b, const Triangle& triangle);
/// 0 when they cross.
float TriangleToTriangle(const Triangle& first, const Triangle& second);

/// The nearest of every triangle.
float PointToSurface(const Vec3& point, std::span<const Triangle> surface);
float SegmentToSurface(const Vec3& a, const Vec3& b, std::span<const Triangle> surface);
/// Whether the foot of `point` on the triangle's plane lies within it, by the areas of the three triangles that it
/// makes with the sides.
bool AboveOrBelow(const Vec3& point, const Triangle& triangle);
/// By the number of times that rays in several directions cross a closed surface, the majority deciding.
bool IsInside(const Vec3& point, std::span<const Triangle> surface);

/// Where a ray from `origin` along the unit `direction` enters the front of a triangle, walking the height over its
/// plane down to 0 by halving.
std::optional<float> EntersFront(const Vec3& origin, const Vec3& direction, const Triangle& triangle);

/// The first travel, no further than `reach`, at which a convex `distanceAt(travel)` falls to 0, or none if it never
/// does. When `closest` is near 0 the travel merely grazes, and whether it touches is not plain.
struct FirstTouch {
    std::optional<float> travel;
    /// The least distance over the whole travel.
    float closest = 0;
};
FirstTouch FirstZero(const std::function<float(float)>& distanceAt, float reach);

}  // namespace Rubbleyard::Plain
