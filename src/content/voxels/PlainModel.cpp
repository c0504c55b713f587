/*
 * Shows unbreakable models and fits boxes to them, from the library's shared notes and meshes.
 */
#include "content/voxels/PlainModel.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace Rubbleyard {

SceneObject& AddModel(SceneObject& parent, std::string_view model, const Vec3& position, const Quat& rotation) {
    const ModelInfo& info = InfoOf(model);
    SceneObject& pivot = parent.AddChild(std::string(model), position, rotation);
    const Quat standUp = Quat::Euler(-FullTurn / 4, 0, 0);
    // The offset is in cells, hence the scaling: at a voxel size of 0.1 it becomes (-0.05, 0.05,
    // 0.05) metres.
    SceneObject& mesh = pivot.AddChild("Mesh", info.gridOrigin + ModelInfo::FirstCellOffset * info.voxelSize, standUp);
    // Scaling only the mesh keeps the pivot unscaled for whatever is attached to it.
    mesh.GetTransform().SetLocalScale(Vec3(info.voxelSize));
    mesh.Add<MeshRenderer>(MeshOf(model), VoxelMaterial());
    return pivot;
}

BoxCollider& AddModelBox(SceneObject& object, std::string_view model) {
    const Bounds& bounds = InfoOf(model).bounds;
    return object.Add<BoxCollider>(bounds.Size(), bounds.Center());
}

}  // namespace Rubbleyard
