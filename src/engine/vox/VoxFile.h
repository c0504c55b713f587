#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Rubbleyard {

/// Why a model, or something that comes with one, cannot be used.
class VoxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using VoxPalette = std::array<Color32, 256>;

/// One filled cell, as a file stores it. x and y span the ground, and z is the height.
struct VoxVoxel {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t z = 0;
    std::uint8_t colorIndex = 1;

    Int3 Position() const { return {x, y, z}; }
};

struct VoxModel {
    static constexpr int MaxSide = 256;

    /// From 1 to `MaxSide` along each axis.
    Int3 size;
    /// In the file's order. Nothing has checked that they lie inside `size`.
    std::vector<VoxVoxel> voxels;
    std::shared_ptr<const VoxPalette> palette;

    /// Index 1 is the palette's first entry. Index 0, which some exporters write, wraps round to its last.
    Color32 ColorOf(std::uint8_t colorIndex) const { return (*palette)[static_cast<std::uint8_t>(colorIndex - 1)]; }
};

struct VoxFile {
    /// The most cells that the models a file places may declare in all, each model counted once however often it is
    /// placed. Time and memory follow the declared sizes, not the file's: at this figure a file is meshed and
    /// flood-filled in about a second and 350 MB at worst, and the largest shipped model is a thirteenth of it.
    static constexpr std::int64_t CellBudget = 256 * 256 * 64;

    /// One entry for each time that the scene graph places a model; entries for the same model are the same pointer.
    /// A file without a scene graph has none.
    std::vector<std::shared_ptr<const VoxModel>> models;
};

/// Reads a `.vox` file of any version, skipping the chunks that it does not know. Throws `VoxError` on a bad one, and
/// on one over `VoxFile::CellBudget`, which it finds before any grid is made.
VoxFile ReadVoxFile(std::span<const std::uint8_t> bytes);

}  // namespace Rubbleyard
