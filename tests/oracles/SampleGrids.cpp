/*
 * Fills grids cell by cell, in index order, from a rule that gives each cell its colour.
 */
#include "oracles/SampleGrids.h"

namespace Rubbleyard {

using Kelmora::VoxelData;

VoxelData PaintGrid(const Int3& size, const std::function<int(const Int3&)>& colorAt) {
    std::vector<Kelmora::Voxel> blocks;
    for (int index = 0; index < size.x * size.y * size.z; ++index) {
        const int color = colorAt(Kelmora::To3D(index, size));
        blocks.emplace_back(Vec4(color, 2 * color, 3 * color, 255), color != 0);
    }
    return {size, blocks};
}

VoxelData NoiseGrid(const Int3& size, float density, int colorCount, RandomGenerator& random) {
    // The second draw is made only for a filled cell, so the number of draws depends on the
    // outcome.
    return PaintGrid(size, [&](const Int3&) { return random.Real() <= density ? random.Int(1, colorCount) : 0; });
}

VoxelData TowerGrid(int side) {
    return PaintGrid(Int3(side), [side](const Int3& cell) {
        // Walls are two cells thick. A storey is 12 high, with its floor at z % 12 = 0 and its
        // windows at 5 to 9.
        const bool wall = std::min({cell.x, cell.y, side - 1 - cell.x, side - 1 - cell.y}) < 2;
        const bool window = cell.z % 12 > 4 && cell.z % 12 < 10 && (cell.x % 8 > 4 || cell.y % 8 > 4);
        if (cell.z % 12 == 0) return 1;
        return wall && !window ? 2 + cell.z / 3 % 2 : 0;
    });
}

VoxelData TerrainGrid(int side) {
    return PaintGrid(Int3(side), [side](const Int3& cell) {
        const Vec3 at = Vec3(cell) / static_cast<float>(side);
        return at.z < 0.4f + 0.3f * std::sin(7 * at.x) * std::cos(5 * at.y) ? 1 + cell.z / 8 : 0;
    });
}

VoxelData BoulderGrid(int side) {
    // Seeded by the side, so that equal sides give equal boulders.
    RandomGenerator random(side);
    return PaintGrid(Int3(side), [&](const Int3& cell) {
        // Draws below 1 become colour 1, which leaves the other colours as speckles.
        return Length(Vec3(cell) / static_cast<float>(side) - 0.5f) < 0.5f ? std::max(1, random.Int(-4, 3)) : 0;
    });
}

}  // namespace Rubbleyard
