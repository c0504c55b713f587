/*
 * A single routine walks the list and waits for each object to stop building before it starts the
 * next. Skipped objects count towards the progress as well, so the count still reaches the total.
 */
#include "game/sandbox/LoadVoxelSceneHelper.h"

#include "game/sandbox/BuildEnvironmenScreen.h"

namespace Rubbleyard {
namespace {

using Kelmora::VoxelObject;

constexpr float StartDelay = 1;

/// Below a hidden parent the build stands still until that is shown.
bool IsBuilding(const Ref<VoxelObject>& voxels) {
    // An object that is destroyed or hidden midway also ends the wait, and so cannot hold up the
    // rest of the run.
    return voxels && voxels->Object().IsActive() && voxels->State() == VoxelObject::BuildState::Building;
}

Routine BuildOne(Ref<VoxelObject> voxels) {
    if (!voxels) co_return;
    // Copied now, because the object may be gone by the time the warning needs its name.
    const std::string name = voxels->Object().Name();
    // Must precede the wait: a hidden object does not count as building, and the loop would end at
    // once.
    voxels->Object().Show();
    voxels->StartDrawVoxel({});
    while (IsBuilding(voxels)) co_await NextPhysicsStep();
    if (!voxels || voxels->State() != VoxelObject::BuildState::Built) Log::Warning("Skipped \"{}\": not built", name);
}

}  // namespace

void LoadVoxelSceneHelper::OnStart() {
    StartRoutine(BuildAfterDelay());
}

Routine LoadVoxelSceneHelper::BuildAfterDelay() {
    co_await Seconds(StartDelay);
    BuildVoxel();
}

void LoadVoxelSceneHelper::BuildVoxel() {
    StartRoutine(BuildAll());
}

Routine LoadVoxelSceneHelper::BuildAll() {
    // The list may change while the routine is suspended. An index checked against the current
    // size survives that, where iterators might not.
    for (std::size_t index = 0; index < voxelObjects.size(); ++index) {
        co_await BuildOne(voxelObjects[index]);
        BuildEnvironmenScreen::Instance()->ChangeInfor(++count, static_cast<int>(voxelObjects.size()));
    }
    BuildEnvironmenScreen::Instance()->Close();
    onBuilt.Raise();
}

void LoadVoxelSceneHelper::GetAllVoxel() {
    voxelObjects.clear();
    for (VoxelObject* voxels : Object().GetAllInTree<VoxelObject>()) {
        voxels->notBuildOnStart = false;
        voxelObjects.emplace_back(voxels);
    }
}

void LoadVoxelSceneHelper::ShowAll(bool show) {
    for (const Ref<VoxelObject>& voxels : voxelObjects) {
        if (voxels) voxels->Object().SetShown(show);
    }
}

}  // namespace Rubbleyard
