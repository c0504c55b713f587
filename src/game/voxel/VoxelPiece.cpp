#include "game/voxel/VoxelPiece.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/voxel/Fragment.h"
#include "game/voxel/VoxelObject.h"
#include "game/voxel/VoxelSurface.h"

namespace Rubbleyard::Kelmora {
namespace {

/// In cells; a fragment of the default radii is always smaller.
constexpr int LargestBoxSide = 12;

/// A box of the mesh's proportions and the voxels' volume. The bounding box would be wedged in the hole it came from.
void AddBox(SceneObject& model, const Bounds& bounds, int voxelCount) {
    const Vec3 size = bounds.Size();
    const float filled = static_cast<float>(voxelCount) / (size.x * size.y * size.z);
    constexpr float Clearance = 0.95f;
    model.Add<BoxCollider>(size * std::cbrt(filled) * Clearance, bounds.Center());
}

}  // namespace

Quat GridToScene() {
    return Quat::Euler(-90, 0, 0);
}

Cutout Cutout::Of(const VoxelData& source, std::span<const int> cells) {
    const Int3 origin = GetMinV3(cells, source.Size());
    Int3 last = origin + 1;
    for (const int index : cells) last = glm::max(last, To3D(index, source.Size()));

    VoxelData grid = source.Blank(last - origin + 1);
    for (const int index : cells) grid.Set(To3D(index, source.Size()) - origin, source.Shades()[index]);
    return {origin, std::move(grid)};
}

bool VoxelPiece::IsSmall(const VoxelData& grid) {
    return glm::min(grid.Size(), LargestBoxSide) == grid.Size();
}

void VoxelPiece::AddModel(const VoxelData& grid, MeshPtr mesh, MeshPtr hull, MaterialPtr material) {
    SceneObject& model = Object().AddChild("VoxelModel 1", {}, GridToScene());
    if (IsSmall(grid)) {
        AddBox(model, mesh->bounds, grid.ActiveCount());
    } else {
        model.Add<MeshCollider>(std::move(hull), true);
    }
    model.Add<MeshRenderer>(std::move(mesh), std::move(material));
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
    Object().SetLayer(Layers::Debris);
    AddModel(grid, mesh, mesh, std::move(material));
    voxOrigin = origin;
    startPosition = GetTransform().Position();
}

void VoxelFragment::ResetFrag() {
    GetTransform().SetPose(startPosition, Quat::Identity);
    Object().Hide();
}

void VoxelStruct::BuildObject(const VoxelData& grid, MaterialPtr material, bool useDelay, VoxelObject* origin) {
    length = grid.Size();
    voxOrigin = origin;
    StartRoutine(BuildModel(grid, std::move(material), useDelay));
}

Routine VoxelStruct::BuildModel(VoxelData grid, MaterialPtr material, bool useDelay) {
    VoxelSurface surface(grid, {.generationType = GenerationType::Normal});
    if (useDelay) co_await NextFrame();
    if (!surface.Visible()) {
        Object().Destroy();
        co_return;
    }
    if (IsSmall(grid)) Object().SetLayer(Layers::Debris);
    AddModel(grid, surface.Visible(), surface.ForCollision(), material);
    if (!voxOrigin) Remove();
}

}  // namespace Rubbleyard::Kelmora
