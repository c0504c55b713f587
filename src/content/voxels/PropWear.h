#pragma once

#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {

/// Keeps a prop's box collider around what is left of its model, breaks up the last of it, and then removes the prop.
class PropWear final : public Component {
public:
    Ref<Kelmora::VoxelObject> voxels;
    /// With less than this share left, the prop falls apart.
    float breakUpShare = 0.4f;

    void OnStart() override;

private:
    void OnMeshShown();
    void FitBox();
    void BreakUp();
};

}  // namespace Rubbleyard
