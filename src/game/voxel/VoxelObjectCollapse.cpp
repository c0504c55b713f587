/*
 * Breaks the parts that have lost touch with the largest one off a voxel object, as pieces with
 * bodies of their own. `StartCollapse` keeps a single routine at work, which waits out a running
 * destruction, has a job sort the voxels into connected groups and splits off all but the largest.
 * It goes round again while `needsCollapsing` stands. Once the count has held still it goes into
 * `connectedCount`, by which later hits tell whether a new check is due.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "game/voxel/CollapseBuilder.h"
#include "game/voxel/VoxelObject.h"
#include "game/voxel/VoxelPiece.h"

namespace Rubbleyard::Kelmora {
namespace {

std::vector<std::span<const int>> Groups(std::span<const int> sortedVoxels) {
    std::vector<std::span<const int>> groups;
    for (auto first = sortedVoxels.begin(); first != sortedVoxels.end();) {
        const auto end = std::find(first, sortedVoxels.end(), CollapseJob::GroupEnd);
        groups.emplace_back(first, end);
        // Steps over the mark, so the last group must end with `GroupEnd` as well.
        first = end + 1;
    }
    return groups;
}

}  // namespace

void VoxelObject::StartCollapse() {
    if (needsCollapsing && !activeCollapsing.IsRunning()) activeCollapsing = StartRoutine(Collapse());
}

Routine VoxelObject::Collapse() {
    while (collapse && needsCollapsing) {
        co_await NextFrame();
        if (isCreatingDestruction) continue;

        const int examined = GetVoxelCount();
        CollapseBuilder collapseBuilder(data);
        while (!collapseBuilder.IsCompleted()) co_await NextFrame();
        const std::vector<int> result = collapseBuilder.GetResult();
        if (debug) Log::Info("Collapsing job finished, result/original length: {}, {}", result.size(), GetVoxelCount());

        // A hit that came while the job ran may have cut off more.
        needsCollapsing = GetVoxelCount() != examined;
        // Comes after the comparison, since the islands taken out here lower the count too. With
        // 1000 voxels examined and 990 now, another round follows.
        SplitOffIslands(result);
        if (!needsCollapsing) connectedCount = GetVoxelCount();
    }
}

void VoxelObject::SplitOffIslands(std::span<const int> sortedVoxels) {
    const std::vector<std::span<const int>> groups = Groups(sortedVoxels);
    if (groups.size() < 2) return;

    const auto largest = std::ranges::max_element(groups, {}, [](std::span<const int> group) { return group.size(); });
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        if (group != largest) SplitOffIsland(StillActive(*group));
    }
    const auto isActive = [this](int index) { return data.IsActive(index); };
    for (std::size_t number = 0; number < attached.size(); ++number) {
        // A fragment stays a candidate for hits as long as one of its cells is left.
        if (attached[number]) attached[number] = std::ranges::any_of((*fragments)[number].cells, isActive);
    }
    Recalculate();
}

void VoxelObject::SplitOffIsland(std::span<const int> group) {
    if (group.empty()) return;
    const Cutout cutout = TakeOut(group);
    // The limit must be exceeded: at 50, an island of 50 voxels adds no body, one of 51 does.
    if (!ObjectPhysicsBody && physicsOnCollapse && std::ssize(group) > collapsePhysicsLimit) AddBody();
    if (debug) Log::Info("Removed {} voxels using collapsing", group.size());
    CreatePiece(Object().Name() + " Fragment Collapsed", cutout, false)
        .Add<VoxelStruct>()
        .BuildObject(cutout.grid, material, delayRecalculation, isResetable ? this : nullptr);
}

}  // namespace Rubbleyard::Kelmora
