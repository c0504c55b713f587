#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/vox/VoxFile.h"
#include "game/voxel/CollapseBuilder.h"
#include "game/voxel/GreedyMesher.h"
#include "game/voxel/VoxToVoxelData.h"

using namespace Rubbleyard;
using namespace Rubbleyard::Kelmora;

namespace {

/// The flood fill sorts every filled cell into exactly one group, and the mesher shows a grid just when it has one.
void Examine(const VoxelData& grid) {
    CollapseJob groups{grid};
    groups.Execute();
    const auto sorted =
        std::ranges::count_if(groups.sortedVoxels, [](int cell) { return cell != CollapseJob::GroupEnd; });
    if (sorted != grid.ActiveCount()) std::abort();
    if (grid.ActiveCount() > 0 && groups.sortedVoxels.back() != CollapseJob::GroupEnd) std::abort();

    const bool shown = grid.ActiveCount() > 0;
    if (MeshGrid(grid)->IsEmpty() == shown || MeshGridForCollision(grid)->IsEmpty() == shown) std::abort();
}

}  // namespace

/// Any bytes give either a `VoxError` or models of a legal size, each of which goes through the grid, the flood fill
/// and the mesher as the game's models do.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const VoxFile file = ReadVoxFile({data, size});
        // A model placed many times is built once, as the game shares its grid.
        std::set<const VoxModel*> examined;
        for (const auto& model : file.models) {
            if (glm::clamp(model->size, 1, VoxModel::MaxSide) != model->size) std::abort();
            if (examined.insert(model.get()).second) Examine(VoxToVoxelData::GenerateVoxelData(*model));
        }
    } catch (const VoxError&) {
        return 0;
    }
    return 0;
}
