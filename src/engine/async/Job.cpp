#include "engine/async/Job.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

// A race detector cannot see oneTBB's synchronisation, so under one the jobs run on plain threads.
#if defined(__SANITIZE_THREAD__)
#define RUBBLEYARD_PLAIN_THREADS 1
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

namespace {

/// Threads that only ever help a leading thread. Between calls they sleep rather than look for work, as what they help
/// with is short and comes once a step, and a worker that spins costs more than it saves.
class HelperPool {
public:
    HelperPool() = default;
    HelperPool(const HelperPool&) = delete;
    HelperPool& operator=(const HelperPool&) = delete;

    ~HelperPool() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Run(const std::function<void()>& lead, std::size_t helpers, const std::function<void()>& help) {
        helpers = std::min(helpers, WorkerCount());
        {
            const std::scoped_lock lock(mutex);
            while (threads.size() < helpers) threads.emplace_back([this] { Serve(); });
            work = &help;
            openSlots = helpers;
            busy = helpers;
        }
        for (std::size_t i = 0; i < helpers; ++i) wake.notify_one();
        // The helpers are waited for even when `lead` throws, as they may read what it works on. Those that have not
        // woken by the time it ends are not waited for.
        struct Ending {
            HelperPool& pool;
            ~Ending() {
                std::unique_lock lock(pool.mutex);
                pool.busy -= std::exchange(pool.openSlots, 0);
                pool.finished.wait(lock, [&] { return pool.busy == 0; });
                pool.work = nullptr;
            }
        } const ending{*this};
        lead();
    }

private:
    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return stopping || openSlots > 0; });
            if (stopping) return;
            --openSlots;
            const std::function<void()>& help = *work;
            lock.unlock();
            help();
            lock.lock();
            if (--busy == 0) finished.notify_one();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::vector<std::thread> threads;
    const std::function<void()>* work = nullptr;
    std::size_t openSlots = 0;
    /// Slots given out and not yet finished or withdrawn.
    std::size_t busy = 0;
    bool stopping = false;
};

}  // namespace

std::size_t WorkerCount() {
    // Asking the system costs as much as the work that a step hands out.
    static const std::size_t count = std::max(1U, std::thread::hardware_concurrency()) - 1;
    return count;
}

void RunWithHelp(const std::function<void()>& lead, std::size_t helpers, const std::function<void()>& help) {
    static HelperPool pool;
    pool.Run(lead, helpers, help);
}

}  // namespace Rubbleyard
