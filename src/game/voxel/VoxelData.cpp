/*
 * Keeps a grid's shades, occupancy bits and count of filled cells in step by sending each change
 * of a cell through `Set`. Cells and colours are shared separately between copies, and `Unshared`
 * copies whichever is about to change.
 */
#include "game/voxel/VoxelData.h"

#include <algorithm>
#include <limits>

#include "engine/vox/VoxFile.h"

namespace Rubbleyard::Kelmora {
namespace {

template <class T>
T& Unshared(std::shared_ptr<T>& pointer) {
    if (pointer.use_count() > 1) pointer = std::make_shared<T>(*pointer);
    return *pointer;
}

}  // namespace

VoxelData::VoxelData(const Int3& length, std::shared_ptr<std::vector<Color32>> shadeColors)
    : cells(std::make_shared<Cells>(Cells{std::vector<Shade>(length.x * length.y * length.z), BitGrid(length)})),
      colors(std::move(shadeColors)) {}

// The one colour at index 0 takes the place of `Empty`, so a shade indexes the list directly.
VoxelData::VoxelData(const Int3& length) : VoxelData(length, std::make_shared<std::vector<Color32>>(1)) {}

VoxelData::VoxelData(const Int3& length, std::span<const Voxel> blocks) : VoxelData(length) {
    for (int index = 0; index < CellCount(); ++index) {
        if (blocks[index].active) Set(index, ShadeFor(Color32::From(blocks[index].color)));
    }
}

std::vector<Voxel> VoxelData::Blocks() const {
    std::vector<Voxel> blocks(cells->shades.size());
    for (int index = 0; index < CellCount(); ++index) blocks[index] = Block(index);
    return blocks;
}

std::vector<std::int32_t> VoxelData::GetVoxels() const {
    std::vector<std::int32_t> flags(cells->shades.size());
    std::ranges::transform(cells->shades, flags.begin(), [](Shade shade) { return shade != Empty; });
    return flags;
}

VoxelData::Shade VoxelData::ShadeFor(Color32 color) {
    color.a = Color32().a;
    // The search skips index 0, or a real colour could come out as `Empty`. A colour not found
    // gets the list's size, which is the index it has once appended.
    const auto shade = std::find(colors->begin() + 1, colors->end(), color) - colors->begin();
    if (shade > std::numeric_limits<Shade>::max()) throw VoxError("the grid has too many colours");
    // Other copies keep their old list, so a shade added here may mean another colour, or none, in
    // them.
    if (shade == std::ssize(*colors)) Unshared(colors).push_back(color);
    return static_cast<Shade>(shade);
}

void VoxelData::Set(const Int3& cell, Shade shade) {
    Cells& own = Unshared(cells);
    Shade& held = own.shades[To1D(cell, Size())];
    // This needs the old shade, so it comes before the write: filling adds 1, recolouring 0 and
    // clearing -1.
    own.activeCount += (shade != Empty) - (held != Empty);
    held = shade;
    if (shade == Empty) {
        own.occupancy.Clear(cell);
    } else {
        own.occupancy.Set(cell);
    }
}

VoxelData VoxelData::Blank(const Int3& length) const {
    return {length, colors};
}

}  // namespace Rubbleyard::Kelmora
