/*
 * Answers queries by first snapping the given points to the scene's mesh; without a mesh, or with
 * nothing in reach, the answer is empty.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavigationSystem.h"

namespace Rubbleyard {

std::optional<Vec3> Navigation::NearestPoint(const Vec3& point, float radius) {
    const NavigationMesh* mesh = Use<NavigationSystem>().GetMesh();
    const auto spot = mesh ? mesh->Nearest(point, Vec3(radius)) : std::nullopt;
    // The search reaches `radius` along each axis, so with radius 1 it may find a spot off by
    // (0.9, 0, 0.9), which is 1.27 away and refused here.
    if (!spot || Distance(spot->position, point) > radius) return std::nullopt;
    return spot->position;
}

NavigationPath Navigation::FindPath(const Vec3& from, const Vec3& to) {
    const NavigationMesh* mesh = Use<NavigationSystem>().GetMesh();
    if (!mesh) return {};
    const auto start = mesh->Nearest(from, NavigationMesh::StandingReach);
    const auto goal = mesh->Nearest(to, NavigationMesh::StandingReach);
    if (!start || !goal) return {};
    const NavigationMesh::Route route = mesh->Plan(*start, *goal);
    // A route that ends on another polygon than the goal's stopped short, yet its corners are
    // still returned.
    return {mesh->Corners(start->position, route.end.position, route.polygons), route.end.polygon == goal->polygon};
}

}  // namespace Rubbleyard
