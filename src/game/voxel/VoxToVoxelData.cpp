/*
 * Copies a model's voxels into an empty grid of the same size, turning palette indices into the
 * grid's own shades on first use.
 */
#include "game/voxel/VoxToVoxelData.h"

#include <fmt/core.h>

namespace Rubbleyard::Kelmora::VoxToVoxelData {

VoxelData GenerateVoxelData(const VoxModel& model) {
    VoxelData data(model.size);
    // Spares a colour search for each voxel. `Empty` can mark an index not yet looked up, because
    // `ShadeFor` never returns it.
    std::array<VoxelData::Shade, std::tuple_size_v<VoxPalette>> shades{};
    for (std::size_t number = 0; number < model.voxels.size(); ++number) {
        const VoxVoxel& voxel = model.voxels[number];
        const Int3 cell = voxel.Position();
        // `Set` checks no bounds: in a 4/4/4 grid, x = 4 would land in cell 0/1/0.
        if (!data.Contains(cell)) {
            throw VoxError(fmt::format(
                "Error sorting Voxel Array! \n Voxel: {}, Array Position: {}/{}/{} lies outside the grid of {}/{}/{}",
                number, cell.x, cell.y, cell.z, model.size.x, model.size.y, model.size.z));
        }
        VoxelData::Shade& shade = shades[voxel.colorIndex];
        if (shade == VoxelData::Empty) shade = data.ShadeFor(model.ColorOf(voxel.colorIndex));
        data.Set(cell, shade);
    }
    return data;
}

}  // namespace Rubbleyard::Kelmora::VoxToVoxelData
