#pragma once

#include <span>

#include "content/voxels/ModelInfo.h"
#include "kit/Bytes.h"
#include "kit/Model.h"

namespace Rubbleyard {

/// A .vox file of one or more models, with scene graph and palette. All of its grids start at the same corner, because
/// the game builds every model of a file at one place. Throws when a model is empty, is more than 256 cells across, or
/// the file has more than 255 colours.
Bytes WriteVox(std::span<const Model> models);

/// The notes on the file that `WriteVox` writes. The first model gives the voxel size, the pivot and the marks.
ModelInfo DescribeVox(std::span<const Model> models);

}  // namespace Rubbleyard
