#pragma once

#include "engine/math/RandomGenerator.h"
#include "game/voxel/Fragment.h"
#include "game/voxel/VoxelData.h"

namespace Rubbleyard::Kelmora {

struct SimpleSphere {
    Vec3 centerPoint;
    float radius = 0;

    bool IsInsideSphere(const Vec3& point) const { return DistanceSquared(point, centerPoint) <= radius * radius; }
};

/// Shares out every active cell by biting spheres of random radius, in cells, out of the grid's low side.
/// With radii that bite nothing it logs an error and gives no fragments.
Fragments SplitIntoFragments(const VoxelData& grid, float minRadius, float maxRadius, RandomGenerator& random);

}  // namespace Rubbleyard::Kelmora
