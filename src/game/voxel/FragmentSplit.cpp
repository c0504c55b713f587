#include "game/voxel/FragmentSplit.h"

#include <optional>

#include "engine/base/Log.h"

namespace Rubbleyard::Kelmora {
namespace {

/// The cells that no fragment has taken yet.
class Remainder {
public:
    explicit Remainder(const BitGrid& occupancy) : left(occupancy), layers(occupancy.Size().z) {
        for (int z = 0; z < left.Size().z; ++z) Summarize(z);
    }

    /// The centre of the next bite: going through the cells in flat order, each that is lower than the choice so far
    /// along some axis becomes the choice. A layer that has such a cell always ends by choosing its `leftmost`.
    std::optional<Int3> GetNext() const {
        std::optional<Int3> choice;
        for (const std::optional<Layer>& layer : layers) {
            if (layer && (!choice || layer->leftmost.x < choice->x || layer->lowestY < choice->y)) {
                choice = layer->leftmost;
            }
        }
        return choice;
    }

    /// Takes the cells inside a sphere, in flat order.
    Fragment Bite(const Int3& center, float radius) {
        const Int3& size = left.Size();
        const SimpleSphere sphere{center, radius};
        const int reach = static_cast<int>(std::fmin(std::abs(radius), static_cast<float>(size.x + size.y + size.z)));
        const Int3 low = glm::max(center - reach, 0);
        const Int3 high = glm::min(center + reach, size - 1);

        Fragment fragment{.origin = center};
        for (Int3 cell = low; cell.z <= high.z; ++cell.z) {
            const std::size_t takenBefore = fragment.cells.size();
            for (cell.y = low.y; cell.y <= high.y; ++cell.y) {
                for (cell.x = low.x; cell.x <= high.x; ++cell.x) {
                    if (!left.Test(cell) || !sphere.IsInsideSphere(cell)) continue;
                    left.Clear(cell);
                    fragment.cells.push_back(To1D(cell, size));
                    fragment.origin = glm::min(fragment.origin, cell);
                }
            }
            if (fragment.cells.size() != takenBefore) Summarize(cell.z);
        }
        return fragment;
    }

private:
    /// All that `GetNext` needs to know of the cells of one z.
    struct Layer {
        int lowestY;
        /// Of the cells with the lowest x, the one with the lowest y.
        Int3 leftmost;
    };

    void Summarize(int z) {
        std::optional<Layer>& layer = layers[z];
        layer.reset();
        for (int y = 0; y < left.Size().y; ++y) {
            const int x = left.FirstInRow(y, z);
            if (x >= 0 && (!layer || x < layer->leftmost.x)) layer = Layer{layer ? layer->lowestY : y, {x, y, z}};
        }
    }

    BitGrid left;
    std::vector<std::optional<Layer>> layers;
};

}  // namespace

Fragments SplitIntoFragments(const VoxelData& grid, float minRadius, float maxRadius, RandomGenerator& random) {
    Remainder remainder(grid.Occupancy());
    Fragments fragments;
    while (const std::optional<Int3> seed = remainder.GetNext()) {
        fragments.push_back(remainder.Bite(*seed, random.Real(minRadius, maxRadius)));
        if (fragments.back().cells.empty()) {
            Log::Error("Calculating fragments caused Stackoverflow, make sure values are correct!");
            return {};
        }
    }
    return fragments;
}

}  // namespace Rubbleyard::Kelmora
