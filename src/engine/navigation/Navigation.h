#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.h"

namespace Rubbleyard {

/// A walk over the navigation mesh.
struct NavigationPath {
    /// From the start to the end; empty when either lies too far from the mesh.
    std::vector<Vec3> corners;
    /// False when the walk only comes as near to its goal as it can.
    bool isComplete = false;
};

/// Queries of the scene's navigation mesh. Before one is baked they find nothing.
namespace Navigation {

/// The point of the mesh nearest to `point`, if one is within `radius`.
std::optional<Vec3> NearestPoint(const Vec3& point, float radius);

NavigationPath FindPath(const Vec3& from, const Vec3& to);

}  // namespace Navigation
}  // namespace Rubbleyard
