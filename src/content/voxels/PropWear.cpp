/*
 * Reacts to a prop's shrinking model: OnMeshShown refits the box and, below the threshold,
 * schedules BreakUp, while full destruction removes the prop.
 */
#include "content/voxels/PropWear.h"

#include "engine/physics/Collider.h"

namespace Rubbleyard {

void PropWear::OnStart() {
    if (!voxels) return;
    voxels->onFullyDestructed.Add(*this, [this] { Object().Destroy(); });
    // The callback holds a Ref and tests it, since the prop may be gone by the time a mesh is
    // shown.
    voxels->StartDrawVoxel([self = Ref<PropWear>(*this)] {
        if (self) self->OnMeshShown();
    });
}

void PropWear::OnMeshShown() {
    // With 39 of 100 voxels left the share is 0.39, which is under 0.4 and starts the break-up.
    const float share = static_cast<float>(voxels->GetVoxelCount()) / static_cast<float>(voxels->initialVoxelCount);
    if (share < 1) FitBox();
    // The hit that made this mesh may not be over yet, and another would be dropped.
    if (share < breakUpShare) CallLater(&PropWear::BreakUp, 0);
}

void PropWear::FitBox() {
    const MeshRenderer& model = *voxels->meshFiler;
    // Through world space into the prop's own, in which the box is set.
    const Mat4 meshToProp = glm::inverse(GetTransform().LocalToWorld()) * model.GetTransform().LocalToWorld();
    const Bounds bounds = model.mesh->bounds.Transformed(meshToProp);
    Require<BoxCollider>().SetBox(bounds.Size(), bounds.Center());
}

void PropWear::BreakUp() {
    constexpr float Strength = 200;
    constexpr float Range = 10;
    if (voxels) voxels->AddDestruction(Strength, GetTransform().Position(), Axis::Up, Range);
}

}  // namespace Rubbleyard
