/*
 * Starts a drawing mesh and a collision mesh for one grid at construction, and collects both when
 * either is first asked for.
 */
#include "game/voxel/VoxelSurface.h"

namespace Rubbleyard::Kelmora {
namespace {

std::unique_ptr<VoxelMeshBuilder> MakeBuilder(GenerationType type) {
    if (type == GenerationType::Normal) return std::make_unique<MeshBuilder>();
    if (type == GenerationType::Fast) return std::make_unique<MeshBuilderParallel>();
    return std::make_unique<MeshBuilderSafe>();
}

}  // namespace

VoxelSurface::VoxelSurface(const VoxelData& grid, const VoxelSurfaceDesc& desc)
    : use32BitInt(desc.use32BitInt),
      builder(MakeBuilder(desc.generationType)),
      snapshot(grid),
      collisionJob([this] { collision = MeshGridForCollision(snapshot); }) {
    builder->StartMeshDrawing(grid, desc.scheduleParallel);
}

const MeshPtr& VoxelSurface::Visible() {
    Complete();
    return visible;
}

const MeshPtr& VoxelSurface::ForCollision() {
    Complete();
    return collision;
}

void VoxelSurface::Complete() {
    // A null builder marks the results as collected, so later calls do no work.
    if (!builder) return;
    visible = std::exchange(builder, nullptr)->GetVoxelObject(use32BitInt);
    collisionJob.Complete();
    // The collision job reads the snapshot, so it goes only after that job is complete.
    snapshot = VoxelData();
    // An empty drawing mesh drops the collision mesh as well, so both getters return null.
    if (!visible || visible->IsEmpty()) visible = collision = nullptr;
}

}  // namespace Rubbleyard::Kelmora
