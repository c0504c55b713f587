/*
 * Works out distances, hits and insides by sampling, halving and plain scans. Point to segment and
 * point to triangle are solved directly; MinimiseConvex carries a point along a segment to get the
 * segment distances, and the triangle and surface distances take the least of those. AboveOrBelow
 * decides for ClosestOnTriangle, IsInside and EntersFront whether a point in a triangle's plane
 * belongs to the triangle.
 */
#include "oracles/PlainGeometry.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Rubbleyard::Plain {
namespace {

// The next round spans one step on either side of the best sample, 2 of 16 steps, which is where
// the eightfold comes from.
constexpr int Samples = 16;
/// Each round narrows the search eightfold, so that this many reach below a float's precision.
constexpr int Rounds = 8;
constexpr int Halvings = 32;

// Twice the signed area, scaled by the length of `normal`: positive when a, b, c turn the way the
// normal does. Use only its sign.
float Area(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal) {
    return Dot(Cross(b - a, c - a), normal);
}

}  // namespace

Minimum MinimiseConvex(const std::function<float(float)>& function, float from, float to) {
    Minimum best{from, function(from)};
    for (int round = 0; round < Rounds; ++round) {
        const float width = (to - from) / Samples;
        for (int i = 0; i <= Samples; ++i) {
            const float at = from + width * static_cast<float>(i);
            const float value = function(at);
            if (value < best.value) best = {at, value};
        }
        // Over [0, 1] with the best sample at 0.25 the step is 0.0625, and the next round searches
        // 0.1875 to 0.3125. The limits keep the function from being asked outside the range that
        // was given.
        const float low = std::max(from, best.at - width);
        const float high = std::min(to, best.at + width);
        from = low;
        to = high;
    }
    return best;
}

Vec3 ClosestOnSegment(const Vec3& point, const Vec3& from, const Vec3& to) {
    const Vec3 along = to - from;
    const float squared = Dot(along, along);
    if (squared == 0) return from;
    return from + along * std::clamp(Dot(point - from, along) / squared, 0.0f, 1.0f);
}

Vec3 ClosestOnTriangle(const Vec3& point, const Triangle& triangle) {
    const Vec3 normal = Cross(triangle.b - triangle.a, triangle.c - triangle.a);
    const float squared = Dot(normal, normal);
    // A triangle without area has a zero normal, for which AboveOrBelow says yes to every point,
    // so it goes straight to its edges.
    if (squared > 0) {
        const Vec3 foot = point - normal * (Dot(point - triangle.a, normal) / squared);
        if (AboveOrBelow(foot, triangle)) return foot;
    }
    Vec3 best = ClosestOnSegment(point, triangle.a, triangle.b);
    for (const Vec3& candidate :
         {ClosestOnSegment(point, triangle.b, triangle.c), ClosestOnSegment(point, triangle.c, triangle.a)}) {
        if (Distance(point, candidate) < Distance(point, best)) best = candidate;
    }
    return best;
}

float PointToSegment(const Vec3& point, const Vec3& from, const Vec3& to) {
    return Distance(point, ClosestOnSegment(point, from, to));
}

float PointToTriangle(const Vec3& point, const Triangle& triangle) {
    return Distance(point, ClosestOnTriangle(point, triangle));
}

float SegmentToSegment(const Vec3& a, const Vec3& b, const Vec3& from, const Vec3& to) {
    // The distance from a point moving in a straight line to a convex shape is convex in the
    // share, as MinimiseConvex requires.
    return MinimiseConvex([&](float share) { return PointToSegment(Lerp(a, b, share), from, to); }).value;
}

float SegmentToTriangle(const Vec3& a, const Vec3& b, const Triangle& triangle) {
    return MinimiseConvex([&](float share) { return PointToTriangle(Lerp(a, b, share), triangle); }).value;
}

float TriangleToTriangle(const Triangle& first, const Triangle& second) {
    float nearest = std::numeric_limits<float>::infinity();
    // Whether two triangles are apart or cross, an edge of one of them reaches the least distance
    // to the other, so these six walks suffice.
    for (const auto& [from, to, other] : {std::tuple{first.a, first.b, second},
                                          {first.b, first.c, second},
                                          {first.c, first.a, second},
                                          {second.a, second.b, first},
                                          {second.b, second.c, first},
                                          {second.c, second.a, first}}) {
        nearest = std::min(nearest, SegmentToTriangle(from, to, other));
    }
    return nearest;
}

float PointToSurface(const Vec3& point, std::span<const Triangle> surface) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Triangle& triangle : surface) nearest = std::min(nearest, PointToTriangle(point, triangle));
    return nearest;
}

float SegmentToSurface(const Vec3& a, const Vec3& b, std::span<const Triangle> surface) {
    float nearest = std::numeric_limits<float>::infinity();
    // A whole surface need not be convex, so each triangle gets its own walk. An empty surface
    // leaves infinity.
    for (const Triangle& triangle : surface) nearest = std::min(nearest, SegmentToTriangle(a, b, triangle));
    return nearest;
}

bool AboveOrBelow(const Vec3& point, const Triangle& triangle) {
    const Vec3 normal = Cross(triangle.b - triangle.a, triangle.c - triangle.a);
    return Area(triangle.a, triangle.b, point, normal) >= 0 && Area(triangle.b, triangle.c, point, normal) >= 0 &&
           Area(triangle.c, triangle.a, point, normal) >= 0;
}

bool IsInside(const Vec3& point, std::span<const Triangle> surface) {
    // Directions that no axis-aligned edge or face lies along.
    constexpr std::array<Vec3, 5> Directions{{{0.267f, 0.534f, 0.802f},
                                              {-0.612f, 0.204f, 0.764f},
                                              {0.371f, -0.827f, 0.423f},
                                              {-0.45f, -0.31f, -0.837f},
                                              {0.905f, 0.122f, -0.407f}}};
    int inside = 0;
    for (const Vec3& direction : Directions) {
        int crossings = 0;
        for (const Triangle& triangle : surface) {
            const Vec3 normal = Cross(triangle.b - triangle.a, triangle.c - triangle.a);
            const float along = Dot(direction, normal);
            if (along == 0) continue;
            const float travel = Dot(triangle.a - point, normal) / along;
            if (travel > 0 && AboveOrBelow(point + direction * travel, triangle)) ++crossings;
        }
        inside += crossings % 2;
    }
    // Three of the five directions must cross an odd number of times: 2 * 3 exceeds 5, 2 * 2 does
    // not. A ray through a shared edge counts both triangles, which upsets the parity of that
    // direction, and the others can outvote it.
    return 2 * inside > static_cast<int>(Directions.size());
}

std::optional<float> EntersFront(const Vec3& origin, const Vec3& direction, const Triangle& triangle) {
    const Vec3 normal = Cross(triangle.b - triangle.a, triangle.c - triangle.a);
    const auto height = [&](float travel) { return Dot(origin + direction * travel - triangle.a, normal); };
    // There is no entry from behind the plane, nor when the ray does not head against the normal.
    // Past this line the height strictly falls, which is what lets the doubling below end.
    if (height(0) < 0 || Dot(direction, normal) >= 0) return {};
    // The height falls along the ray: find where it reaches 0.
    float low = 0;
    float high = 1;
    while (height(high) > 0) high *= 2;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (low + high) / 2;
        (height(middle) > 0 ? low : high) = middle;
    }
    const float travel = (low + high) / 2;
    return AboveOrBelow(origin + direction * travel, triangle) ? std::optional(travel) : std::nullopt;
}

FirstTouch FirstZero(const std::function<float(float)>& distanceAt, float reach) {
    const Minimum closest = MinimiseConvex(distanceAt, 0, reach);
    if (closest.value > 0) return {{}, closest.value};
    if (distanceAt(0) <= 0) return {0.0f, closest.value};
    float low = 0;
    // The distance is above 0 at the start and not above 0 here, and a convex function crosses 0
    // just once in between, so halving finds the first touch.
    float high = closest.at;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (low + high) / 2;
        (distanceAt(middle) > 0 ? low : high) = middle;
    }
    return {high, closest.value};
}

}  // namespace Rubbleyard::Plain
