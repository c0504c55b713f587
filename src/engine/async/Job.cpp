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
#include <tbb/task_arena.h>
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
    // While it waits, the calling thread helps only with this work, not with a long job that would hold it up.
    tbb::this_task_arena::isolate([&] {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, batchSize), [&](const auto& batch) {
            for (std::size_t index = batch.begin(); index != batch.end(); ++index) work(index);
        });
    });
#endif
}

std::size_t WorkerCount() {
#ifdef RUBBLEYARD_PLAIN_THREADS
    return std::max(1U, std::thread::hardware_concurrency()) - 1;
#else
    return static_cast<std::size_t>(tbb::this_task_arena::max_concurrency() - 1);
#endif
}

void RunWithHelp(const std::function<void()>& lead, std::size_t helpers, const std::function<void()>& help) {
    // The helpers are waited for even when `lead` throws, as they may read what it works on.
#ifdef RUBBLEYARD_PLAIN_THREADS
    std::vector<std::jthread> workers;
    for (std::size_t i = 0; i < helpers; ++i) workers.emplace_back(help);
    lead();
#else
    tbb::this_task_arena::isolate([&] {
        tbb::task_group group;
        struct Waiting {
            tbb::task_group& group;
            ~Waiting() { group.wait(); }
        } const waiting{group};
        for (std::size_t i = 0; i < helpers; ++i) group.run(help);
        lead();
    });
#endif
}

}  // namespace Rubbleyard
