/*
 * Makes free-standing pieces out of cells cut from a voxel object. `Cutout::Of` copies the cells
 * into a small grid, from which a fragment gets its mesh at once and an island gets it in a
 * routine. Both hang mesh and collider on a turned child, and destroy themselves if the mesh comes
 * out empty. `voxOrigin` lets a reset find the pieces of its own object.
 */
#include "game/voxel/VoxelPiece.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/voxel/Fragment.h"
#include "game/voxel/VoxelObject.h"
#include "game/voxel/VoxelSurface.h"

namespace Rubbleyard::Kelmora {
Quat GridToScene() {
    return Quat::Euler(-90, 0, 0);
}

Cutout Cutout::Of(const VoxelData& source, std::span<const int> cells) {
    const Int3 origin = GetMinV3(cells, source.Size());
    // Makes each side at least 2 cells long. Cells (2,3,4) and (4,3,5) give the origin (2,3,4) and
    // the size (3,2,2).
    Int3 last = origin + 1;
    for (const int index : cells) last = glm::max(last, To3D(index, source.Size()));

    VoxelData grid = source.Blank(last - origin + 1);
    for (const int index : cells) grid.Set(To3D(index, source.Size()) - origin, source.Shades()[index]);
    return {origin, std::move(grid)};
}

SceneObject& VoxelPiece::AddModel(MeshPtr mesh, MaterialPtr material) {
    SceneObject& model = Object().AddChild("VoxelModel 1", {}, GridToScene());
    model.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return model;
}

void VoxelFragment::BuildObject(const VoxelData& grid, std::vector<int> cells, MaterialPtr material,
                                VoxelObject& origin) {
    fragment = std::move(cells);
    length = grid.Size();
    const MeshPtr mesh = MeshGrid(grid);
    if (mesh->IsEmpty()) {
        Log::Error("Meshbuilder returned invalid fragment Mesh!");
        Object().Destroy();
        return;
    }
    AddModel(mesh, std::move(material)).Add<MeshCollider>(mesh, true);
    voxOrigin = origin;
    // Read while the piece is still where `CreatePiece` put it, before its body moves it.
    startPosition = GetTransform().Position();
}

void VoxelFragment::ResetFrag() {
    GetTransform().SetPose(startPosition, Quat::Identity);
    Object().Hide();
}

void VoxelStruct::BuildObject(const VoxelData& grid, MaterialPtr material, bool useDelay, VoxelObject* origin) {
    length = grid.Size();
    // Set before the routine starts, since that reads it at its end.
    voxOrigin = origin;
    StartRoutine(BuildModel(grid, std::move(material), useDelay));
}

// Takes the grid by value: the routine may outlive the caller's cutout while it waits for the next
// frame.
Routine VoxelStruct::BuildModel(VoxelData grid, MaterialPtr material, bool useDelay) {
    VoxelSurface surface(grid, {.generationType = GenerationType::Normal});
    if (useDelay) co_await NextFrame();
    if (!surface.Visible()) {
        Object().Destroy();
        co_return;
    }
    AddModel(surface.Visible(), material).Add<MeshCollider>(surface.ForCollision(), true);
    // Drops just this component; the island itself stays in the scene.
    if (!voxOrigin) Remove();
}

}  // namespace Rubbleyard::Kelmora
