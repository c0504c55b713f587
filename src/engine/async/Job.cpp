#include "engine/async/Job.h"

#include <atomic>
#include <exception>
#include <optional>
#include <utility>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Rubbleyard {

struct Job::State {
    ~State() { group.wait(); }

    std::atomic<bool> finished = false;
    bool awaited = false;
    /// Set in a repeatable world.
    std::optional<std::uint64_t> startFrame;
    std::exception_ptr failure;
    tbb::task_group group;
};

Job::Job() = default;
Job::Job(Job&&) noexcept = default;
Job& Job::operator=(Job&&) noexcept = default;
Job::~Job() = default;

Job::Job(std::function<void()> work) : state(std::make_unique<State>()) {
    if (World::Exists() && World::Current().IsRepeatable()) state->startFrame = Time::FrameCount();
    state->group.run([&running = *state, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            running.failure = std::current_exception();
        }
        running.finished = true;
    });
}

bool Job::IsCompleted() const {
    if (!state || state->awaited) return true;
    if (!state->startFrame) return state->finished;
    if (Time::FrameCount() == *state->startFrame) return false;
    state->group.wait();
    return true;
}

void Job::Complete() {
    if (!state) return;
    state->group.wait();
    state->awaited = true;
    if (state->failure) std::rethrow_exception(std::exchange(state->failure, nullptr));
}

void ParallelFor(std::size_t count, std::size_t batchSize, const std::function<void(std::size_t)>& work) {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, batchSize), [&](const auto& batch) {
        for (std::size_t index = batch.begin(); index != batch.end(); ++index) work(index);
    });
}

}  // namespace Rubbleyard
