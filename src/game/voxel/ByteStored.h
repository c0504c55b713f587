#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/vox/VoxFile.h"

namespace Rubbleyard {

/// A data asset that holds a model file together with its fragments. Share one among the objects that use it, and
/// it is parsed only once.
struct ByteStored {
    /// The whole `.vox` file.
    std::vector<std::uint8_t> voxel_bytes;
    /// The fragment text of each model of the file.
    std::vector<std::string> voxelFragments;

    /// Throws `VoxError` when the model has no text.
    const std::string& GetVoxelFragment(std::size_t index) const {
        if (index >= voxelFragments.size()) throw VoxError("model " + std::to_string(index) + " has no fragment text");
        return voxelFragments[index];
    }
};

}  // namespace Rubbleyard
