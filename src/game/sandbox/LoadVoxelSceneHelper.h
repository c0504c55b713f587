#pragma once

#include <vector>

#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {

/// Builds a scene's voxel objects one after another behind the progress screen, a moment after the scene starts.
class LoadVoxelSceneHelper final : public Component {
public:
    std::vector<Ref<Kelmora::VoxelObject>> voxelObjects;
    /// The last object is built, and the progress screen closed.
    Event<> onBuilt;

    void OnStart() override;

    /// Starts the run. An object that cannot be built is logged and skipped.
    void BuildVoxel();
    /// Lists the active voxel objects of this tree, and lets each build itself when it starts.
    void GetAllVoxel();
    void EnableAll() { ShowAll(true); }
    void DisableAll() { ShowAll(false); }

private:
    Routine BuildAfterDelay();
    Routine BuildAll();
    void ShowAll(bool show);

    int count = 0;
};

}  // namespace Rubbleyard
