/*
 * Splits the filled cells into connected groups by flood fill on a worker. Execute scans a copy of
 * the occupancy bits for a start, Flood clears and lists whatever is joined to it, and the scan
 * goes on with what is left.
 */
#include "game/voxel/CollapseBuilder.h"

namespace Rubbleyard::Kelmora {
namespace {

/// Moves the group of `start` from `unsorted` to the end of `sorted`, which doubles as the queue.
void Flood(const Int3& start, BitGrid& unsorted, std::vector<int>& sorted) {
    const Int3 size = unsorted.Size();
    const auto take = [&](const Int3& cell) {
        if (!unsorted.Test(cell)) return;
        // Cleared when queued, not when visited, so that a cell with several listed neighbours
        // goes in once.
        unsorted.Clear(cell);
        sorted.push_back(To1D(cell, size));
    };
    std::size_t next = sorted.size();
    take(start);
    for (; next < sorted.size(); ++next) {
        const Int3 at = To3D(sorted[next], size);
        if (at.x + 1 < size.x) take({at.x + 1, at.y, at.z});
        if (at.y + 1 < size.y) take({at.x, at.y + 1, at.z});
        if (at.z + 1 < size.z) take({at.x, at.y, at.z + 1});
        if (at.x > 0) take({at.x - 1, at.y, at.z});
        if (at.y > 0) take({at.x, at.y - 1, at.z});
        if (at.z > 0) take({at.x, at.y, at.z - 1});
    }
}

}  // namespace

void CollapseJob::Execute() {
    BitGrid unsorted = voxels.Occupancy();
    sortedVoxels.reserve(voxels.ActiveCount() + 1);
    for (int z = 0; z < voxels.Size().z; ++z) {
        for (int y = 0; y < voxels.Size().y; ++y) {
            // Looks the row up anew each time, since a flood may have taken more of it. In a row
            // of four with cells 0, 1 and 3 the result is 0, 1, -1, 3, -1.
            for (int x = unsorted.FirstInRow(y, z); x >= 0; x = unsorted.FirstInRow(y, z)) {
                Flood({x, y, z}, unsorted, sortedVoxels);
                sortedVoxels.push_back(GroupEnd);
            }
        }
    }
}

CollapseBuilder::CollapseBuilder(const VoxelData& grid)
    : collapseJob{grid}, handle([this] { collapseJob.Execute(); }) {}

std::vector<int> CollapseBuilder::GetResult() {
    handle.Complete();
    // Moved out, so a second call gets an empty list.
    return std::move(collapseJob.sortedVoxels);
}

}  // namespace Rubbleyard::Kelmora
