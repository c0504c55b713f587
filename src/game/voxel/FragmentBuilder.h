#pragma once

#include <cstddef>
#include <vector>

#include "engine/async/Job.h"
#include "engine/math/Vector.h"

namespace Rubbleyard::Kelmora {

/// A fragment that is still part of its object.
struct FragmentCandidate {
    int number = 0;
    Vec3 position;
};

/// Finds the fragments nearest to a point.
struct FragmentJob {
    std::vector<FragmentCandidate> positions;
    Vec3 targetPoint;
    std::size_t getCount = 0;
    /// At most `getCount` numbers, the nearest first; of two as near, the lower.
    std::vector<int> outputIndex;

    void Execute();
};

/// Runs a `FragmentJob` on a worker. Dropping the builder waits for the job.
class FragmentBuilder {
public:
    FragmentBuilder(std::vector<FragmentCandidate> candidates, std::size_t getCount, const Vec3& targetPoint);
    FragmentBuilder(FragmentBuilder&&) = delete;

    /// Waits for the job and takes its `outputIndex`.
    std::vector<int> GetFragments();

private:
    FragmentJob fragmentJob;
    Job handle;
};

}  // namespace Rubbleyard::Kelmora
