/*
 * Picks the fragments closest to a point on a worker: the constructor starts the search, and
 * GetFragments waits for it and moves the result out, so a second call gets an empty list.
 */
#include "game/voxel/FragmentBuilder.h"

#include <algorithm>

namespace Rubbleyard::Kelmora {

void FragmentJob::Execute() {
    std::vector<std::pair<float, int>> byDistance;
    byDistance.reserve(positions.size());
    for (const auto& [number, position] : positions) {
        const float distance = DistanceSquared(position, targetPoint);
        // A NaN has no place in the order that the sort relies on.
        if (!std::isnan(distance)) byDistance.emplace_back(distance, number);
    }
    const auto end = byDistance.begin() + static_cast<std::ptrdiff_t>(std::min(getCount, byDistance.size()));
    // Pairs compare by distance, then by number: with fragment 4 at 9 and both 7 and 2 at 4, a
    // count of 2 gives 2, 7.
    std::ranges::partial_sort(byDistance, end);
    for (auto entry = byDistance.begin(); entry != end; ++entry) outputIndex.push_back(entry->second);
}

FragmentBuilder::FragmentBuilder(std::vector<FragmentCandidate> candidates, std::size_t getCount,
                                 const Vec3& targetPoint)
    : fragmentJob{std::move(candidates), targetPoint, getCount}, handle([this] { fragmentJob.Execute(); }) {}

std::vector<int> FragmentBuilder::GetFragments() {
    handle.Complete();
    return std::move(fragmentJob.outputIndex);
}

}  // namespace Rubbleyard::Kelmora
