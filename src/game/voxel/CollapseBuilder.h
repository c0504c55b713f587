#pragma once

#include <vector>

#include "engine/async/Job.h"
#include "game/voxel/VoxelData.h"

namespace Rubbleyard::Kelmora {

/// Sorts the active cells of a grid into groups that share faces, in time linear in the grid.
struct CollapseJob {
    static constexpr int GroupEnd = -1;

    VoxelData voxels;
    /// Each group's flat indices, breadth first from its lowest, and then `GroupEnd`. Groups go by their lowest index.
    std::vector<int> sortedVoxels;

    void Execute();
};

/// Runs a `CollapseJob` on a worker, over the grid as it stands now. Dropping the builder waits for the job.
class CollapseBuilder {
public:
    explicit CollapseBuilder(const VoxelData& grid);

    bool IsCompleted() const { return handle.IsCompleted(); }
    /// Waits for the job and takes its `sortedVoxels`.
    std::vector<int> GetResult();

    CollapseBuilder(CollapseBuilder&&) = delete;

private:
    CollapseJob collapseJob;
    Job handle;
};

}  // namespace Rubbleyard::Kelmora
