#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/voxel/BitGrid.h"
#include "game/voxel/Voxel.h"

namespace Rubbleyard::Kelmora {

/// The flat index of a cell, by which fragment texts and jobs address it.
inline int To1D(const Int3& cell, const Int3& size) {
    return cell.x + (cell.y + cell.z * size.y) * size.x;
}

inline Int3 To3D(int index, const Int3& size) {
    const int row = index / size.x;
    return {index % size.x, row % size.y, row / size.y};
}

/// One model's grid: x and y span the ground, and z is the height. Copies share their cells until one of them is
/// changed, so a snapshot for a job is free. Make and drop such a snapshot on the thread that changes the grid.
class VoxelData {
public:
    /// What a cell holds: a number for each distinct colour of the grid.
    using Shade = std::uint16_t;
    static constexpr Shade Empty = 0;

    /// With every cell empty.
    explicit VoxelData(const Int3& length = {});
    /// `blocks` has one entry for each cell, in flat order.
    VoxelData(const Int3& length, std::span<const Voxel> blocks);

    const Int3& Size() const { return cells->occupancy.Size(); }
    int CellCount() const { return static_cast<int>(cells->shades.size()); }
    int ActiveCount() const { return cells->activeCount; }
    bool Contains(const Int3& cell) const { return glm::clamp(cell, Int3(0), Size() - 1) == cell; }

    bool IsActive(int index) const { return cells->shades[index] != Empty; }
    Voxel Block(int index) const { return {ColorOf(cells->shades[index]), IsActive(index)}; }
    /// Every cell, in flat order.
    std::vector<Voxel> Blocks() const;
    /// 1 for each active cell and 0 for each other, in flat order.
    std::vector<std::int32_t> GetVoxels() const;

    std::span<const Shade> Shades() const { return cells->shades; }
    const BitGrid& Occupancy() const { return cells->occupancy; }
    Color32 ColorOf(Shade shade) const { return (*colors)[shade]; }

    /// The shade of a colour, whatever its alpha; a new one if the grid has none yet.
    Shade ShadeFor(Color32 color);
    void Set(const Int3& cell, Shade shade);
    void Set(int index, Shade shade) { Set(To3D(index, Size()), shade); }

    /// An empty grid in which this one's shades mean the same colours.
    VoxelData Blank(const Int3& length) const;

private:
    struct Cells {
        std::vector<Shade> shades;
        BitGrid occupancy;
        int activeCount = 0;
    };

    VoxelData(const Int3& length, std::shared_ptr<std::vector<Color32>> shadeColors);

    std::shared_ptr<Cells> cells;
    std::shared_ptr<std::vector<Color32>> colors;
};

}  // namespace Rubbleyard::Kelmora
