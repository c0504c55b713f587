#pragma once

#include <memory>

#include "game/voxel/MeshBuilder.h"
#include "game/voxel/VoxelSettings.h"

namespace Rubbleyard::Kelmora {

struct VoxelSurfaceDesc {
    GenerationType generationType = GenerationType::Safe;
    bool scheduleParallel = false;
    bool use32BitInt = false;
};

/// The meshes of one state of a grid, made on workers. Any number of objects may wait for one and show it.
class VoxelSurface {
public:
    VoxelSurface(const VoxelData& grid, const VoxelSurfaceDesc& desc);

    bool IsCompleted() const { return !builder || (builder->IsCompleted() && collisionJob.IsCompleted()); }
    /// Waits for the jobs. Null when there is nothing to show.
    const MeshPtr& Visible();
    /// Waits for the jobs. The same surface in fewer triangles.
    const MeshPtr& ForCollision();

private:
    void Complete();

    bool use32BitInt;
    std::unique_ptr<VoxelMeshBuilder> builder;
    VoxelData snapshot;
    MeshPtr visible;
    MeshPtr collision;
    Job collisionJob;
};

}  // namespace Rubbleyard::Kelmora
