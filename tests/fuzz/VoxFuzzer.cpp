#include <cstdlib>

#include "engine/vox/VoxFile.h"
#include "game/voxel/VoxToVoxelData.h"

using namespace Rubbleyard;

/// Any bytes give either a `VoxError` or models of a legal size that can be made into grids.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const VoxFile file = ReadVoxFile({data, size});
        for (const auto& model : file.models) {
            if (glm::clamp(model->size, 1, VoxModel::MaxSide) != model->size) std::abort();
        }
        if (!file.models.empty()) Kelmora::VoxToVoxelData::GenerateVoxelData(*file.models.back());
    } catch (const VoxError&) {
        return 0;
    }
    return 0;
}
