/*
 * Answers questions about a baked mesh through one Detour query. `Nearest` turns a point into a
 * spot, `Plan` joins two spots by a run of polygons, and `Corners` pulls that run into a line.
 */
#include "engine/navigation/NavigationMesh.h"

#include <array>
#include <stdexcept>

namespace Rubbleyard {
namespace {

constexpr int SearchNodes = 4096;
// One less than a crowd agent's corridor holds.
constexpr int LongestRoute = 255;
constexpr int MostCorners = 64;

}  // namespace

NavigationMesh::NavigationMesh(std::shared_ptr<dtNavMesh> baked) : mesh(std::move(baked)) {
    if (dtStatusFailed(query.init(mesh.get(), SearchNodes))) throw std::bad_alloc();
}

std::optional<NavigationMesh::Spot> NavigationMesh::Nearest(const Vec3& point, const Vec3& reach) const {
    Spot spot;
    const dtStatus status = query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.position.x);
    // Finding no polygon in the box counts as a success in Detour and leaves the polygon 0, so
    // both are tested.
    if (dtStatusFailed(status) || spot.polygon == 0) return std::nullopt;
    return spot;
}

NavigationMesh::Route NavigationMesh::Plan(const Spot& start, const Spot& goal) const {
    std::array<dtPolyRef, LongestRoute> polygons;
    int count = 0;
    query.findPath(start.polygon, goal.polygon, &start.position.x, &goal.position.x, &filter, polygons.data(), &count,
                   LongestRoute);
    // Without any path the route is just the start, so it is never empty.
    if (count == 0) return {{start.polygon}, start};

    Route route{{polygons.begin(), polygons.begin() + count}, goal};
    // The goal is out of reach or over 255 polygons away, so the route ends at the point of its
    // last polygon nearest to the goal.
    if (route.polygons.back() != goal.polygon) {
        route.end.polygon = route.polygons.back();
        query.closestPointOnPoly(route.end.polygon, &goal.position.x, &route.end.position.x, nullptr);
    }
    return route;
}

std::vector<Vec3> NavigationMesh::Corners(const Vec3& from, const Vec3& to, std::span<const dtPolyRef> polygons) const {
    std::vector<Vec3> corners(MostCorners);
    int count = 0;
    query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &corners.front().x,
                           nullptr, nullptr, &count, MostCorners);
    corners.resize(count);
    return corners;
}

Vec3 NavigationMesh::OnSurface(const Spot& spot) const {
    Vec3 position = spot.position;
    // Fails for a spot outside its polygon, which then keeps the height it had.
    query.getPolyHeight(spot.polygon, &spot.position.x, &position.y);
    return position;
}

}  // namespace Rubbleyard
