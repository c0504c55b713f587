#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace Rubbleyard {

/// Work on a worker thread. It must not touch scene objects or `Ref`s, and its results are read only once it is done.
/// Declare the job after the data that it works on: its destructor waits.
class Job {
public:
    /// No work; counts as completed.
    Job();
    explicit Job(std::function<void()> work);
    Job(Job&&) noexcept;
    Job& operator=(Job&&) noexcept;
    ~Job();

    /// Never blocks, except in a repeatable world, where every job completes in the frame after it began.
    bool IsCompleted() const;
    /// Waits for the work, helping with it, and rethrows what it threw.
    void Complete();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Calls `work` for each index below `count`, spread over the workers about `batchSize` at a time, and waits.
void ParallelFor(std::size_t count, std::size_t batchSize, const std::function<void(std::size_t)>& work);

/// How many threads can help the calling one at once.
std::size_t WorkerCount();

/// Calls `lead` on the calling thread while up to `helpers` threads of their own each call `help` beside it, and
/// waits for those that began. Helpers that have not woken when `lead` returns are left out. `help` must return once
/// there is nothing left to do, must never wait for `lead`, and must not throw. One thread at a time may call it.
void RunWithHelp(const std::function<void()>& lead, std::size_t helpers, const std::function<void()>& help);

}  // namespace Rubbleyard
