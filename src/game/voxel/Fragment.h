#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace Rubbleyard::Kelmora {

/// Neighbouring cells that a hit knocks out together. One without cells is an empty slot, which keeps the numbering.
struct Fragment {
    /// Flat indices into the model's grid.
    std::vector<int> cells;
    /// The lowest coordinate of the cells along each axis. Hits measure their distance to it.
    Int3 origin;
};

using Fragments = std::vector<Fragment>;

/// The lowest coordinate along each axis of some cells, given by flat index; zero when there are none.
Int3 GetMinV3(std::span<const int> cells, const Int3& gridSize);

/// The text of a fragment file: fragments apart by ";", and a fragment's flat indices by ",".
std::string FormatFragmentText(const Fragments& fragments);

/// Reads what `FormatFragmentText` writes. Throws `VoxError` for a non-number or an index outside the grid.
Fragments ParseFragmentText(std::string_view text, const Int3& gridSize);

/// Where the fragment text of one model of a file is packed: model 0 of "car.vox" has "car_0.txt".
std::string FragmentTextPath(std::string modelPath, int modelIndex);

}  // namespace Rubbleyard::Kelmora
