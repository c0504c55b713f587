#pragma once

#include "engine/vox/VoxFile.h"
#include "game/voxel/VoxelData.h"

namespace Rubbleyard::Kelmora::VoxToVoxelData {

/// The grid of one model; of two voxels in one cell the later wins. Throws `VoxError` for a voxel outside the grid.
VoxelData GenerateVoxelData(const VoxModel& model);

}  // namespace Rubbleyard::Kelmora::VoxToVoxelData
