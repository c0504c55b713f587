#pragma once

#include <vector>

#include "engine/math/RandomGenerator.h"
#include "engine/render/Mesh.h"
#include "game/voxel/Voxel.h"

/// The voxel algorithms in their plainest form. Tests hold the game's to the same results, and benchmarks time both.
namespace Rubbleyard::Plain {

struct Grid {
    Int3 size;
    std::vector<Kelmora::Voxel> blocks;
};

/// Greedy meshing with one mask of whole cells for each slice.
Mesh GreedyMesh(const Grid& grid);

/// Connected groups, each followed by -1, found by scanning lists.
std::vector<int> FloodFill(const Grid& grid);

/// The split into fragments, with two passes over the grid for each.
std::vector<std::vector<int>> Split(Grid grid, float minRadius, float maxRadius, RandomGenerator& random);

/// The numbers of the `count` positions nearest to `target`, by insertion.
std::vector<int> Nearest(const std::vector<Vec3>& positions, std::size_t count, const Vec3& target);

}  // namespace Rubbleyard::Plain
