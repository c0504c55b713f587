#pragma once

namespace Rubbleyard {

/// A garden in which the voxel demonstration kit is tried on its own, with none of the game's managers.
void BuildVoxelDemo();

}  // namespace Rubbleyard
