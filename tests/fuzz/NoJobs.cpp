#include <cstdlib>

#include "engine/async/Job.h"

// The fuzzers run the voxel jobs' work on their own thread. The worker machinery needs a world, so it stays out, and
// what refers to it must never be reached.
namespace Rubbleyard {

struct Job::State {};

Job::Job(std::function<void()>) {
    std::abort();
}

void Job::Complete() {
    std::abort();
}

}  // namespace Rubbleyard
