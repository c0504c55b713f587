#include "engine/async/Job.h"

#include <atomic>
#include <exception>
#include <optional>
#include <utility>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

// A race detector cannot see oneTBB's synchronisation, so under one the jobs run on plain threads.
#if defined(__SANITIZE_THREAD__)
#define RUBBLEYARD_PLAIN_THREADS 1
#include <algorithm>
#include <thread>
#include <vector>
#else
#include <new>

#include <tbb/blocked_range.h>
#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>
#endif

namespace Rubbleyard {

#ifndef RUBBLEYARD_PLAIN_THREADS
namespace {

/// Joins the worker threads when the program ends. Left to themselves they are still winding down while what runs
/// after every destructor, such as a leak checker, looks at the process.
struct WorkerLifetime {
    tbb::task_scheduler_handle handle{tbb::attach{}};
    WorkerLifetime() = default;
    WorkerLifetime(const WorkerLifetime&) = delete;
    WorkerLifetime& operator=(const WorkerLifetime&) = delete;
    ~WorkerLifetime() { static_cast<void>(tbb::finalize(handle, std::nothrow)); }
};

const WorkerLifetime workerLifetime;

}  // namespace
#endif

struct Job::State {
    ~State() { Wait(); }

    void Run(std::function<void()> work) {
#ifdef RUBBLEYARD_PLAIN_THREADS
        worker = std::thread([this, work = std::move(work)] { Execute(work); });
#else
        group.run([this, work = std::move(work)] { Execute(work); });
#endif
    }

    void Wait() {
#ifdef RUBBLEYARD_PLAIN_THREADS
        if (worker.joinable()) worker.join();
#else
        group.wait();
#endif
    }

    void Execute(const std::function<void()>& work) {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        finished = true;
    }

    std::atomic<bool> finished = false;
    bool awaited = false;
    /// Set in a repeatable world.
    std::optional<std::uint64_t> startFrame;
    std::exception_ptr failure;
#ifdef RUBBLEYARD_PLAIN_THREADS
    std::thread worker;
#else
    tbb::task_group group;
#endif
};

Job::Job() = default;
Job::Job(Job&&) noexcept = default;
Job& Job::operator=(Job&&) noexcept = default;
Job::~Job() = default;

Job::Job(std::function<void()> work) : state(std::make_unique<State>()) {
    if (World::Exists() && World::Current().IsRepeatable()) state->startFrame = Time::FrameCount();
    state->Run(std::move(work));
}

bool Job::IsCompleted() const {
    if (!state || state->awaited) return true;
    if (!state->startFrame) return state->finished;
    if (Time::FrameCount() == *state->startFrame) return false;
    state->Wait();
    return true;
}

void Job::Complete() {
    if (!state) return;
    state->Wait();
    state->awaited = true;
    if (state->failure) std::rethrow_exception(std::exchange(state->failure, nullptr));
}

void ParallelFor(std::size_t count, std::size_t batchSize, const std::function<void(std::size_t)>& work) {
#ifdef RUBBLEYARD_PLAIN_THREADS
    std::vector<std::thread> workers;
    for (std::size_t first = 0; first < count; first += batchSize) {
        workers.emplace_back([&work, first, last = std::min(count, first + batchSize)] {
            for (std::size_t index = first; index != last; ++index) work(index);
        });
    }
    for (std::thread& worker : workers) worker.join();
#else
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, batchSize), [&](const auto& batch) {
        for (std::size_t index = batch.begin(); index != batch.end(); ++index) work(index);
    });
#endif
}

}  // namespace Rubbleyard
