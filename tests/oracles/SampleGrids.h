#pragma once

#include <functional>

#include "game/voxel/VoxelData.h"
#include "oracles/PlainVoxels.h"

namespace Rubbleyard {

/// A grid in which each cell has the numbered colour that `colorAt` gives; 0 leaves it empty.
Kelmora::VoxelData PaintGrid(const Int3& size, const std::function<int(const Int3&)>& colorAt);

/// Each cell is filled with the chance `density`, in one of `colorCount` colours.
Kelmora::VoxelData NoiseGrid(const Int3& size, float density, int colorCount, RandomGenerator& random);

/// A hollow block of flats with windows and floors.
Kelmora::VoxelData TowerGrid(int side);

/// Solid hills, coloured by height.
Kelmora::VoxelData TerrainGrid(int side);

/// A solid ball with speckles, whose faces hardly merge.
Kelmora::VoxelData BoulderGrid(int side);

inline Plain::Grid ToPlain(const Kelmora::VoxelData& grid) {
    return {grid.Size(), grid.Blocks()};
}

}  // namespace Rubbleyard
