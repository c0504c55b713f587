#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

// Writing coroutines for g++ 12: take parameters by value, never make one a capturing lambda, and name a temporary
// aggregate or capturing lambda before the `co_await` expression that uses it.

namespace Rubbleyard {

struct Strand;

/// What a suspended routine or task is waiting for. The functions below make one to `co_await`.
class Wait {
public:
    enum class Kind { Seconds, RealSeconds, NextFrame, NextPhysicsStep, EndOfFrame };

    explicit constexpr Wait(Kind what, float howLong = 0) : kind(what), seconds(howLong) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}

    Kind kind;
    float seconds;
};

/// Resumes after the updates of the first later frame by which this much scaled time has passed.
[[nodiscard]] constexpr Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

/// As `Seconds`, whatever the time scale.
[[nodiscard]] constexpr Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

/// Resumes after the next frame's updates.
[[nodiscard]] constexpr Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

/// Resumes once the next physics step has delivered its contacts.
[[nodiscard]] constexpr Wait NextPhysicsStep() {
    return Wait(Wait::Kind::NextPhysicsStep);
}

/// Resumes after drawing.
[[nodiscard]] constexpr Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Work that spans frames. It does nothing until `Component::StartRoutine` starts it or other such work awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    std::coroutine_handle<promise_type> frame;
};

/// Watches or stops a started routine, task, tween or delayed call. Dropping the handle leaves the work running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Strand> started) : strand(std::move(started)) {}

    bool IsRunning() const;
    /// Ends the work and runs its destructors: at once, or at its next wait when it is the caller.
    void Stop() const;

private:
    std::weak_ptr<Strand> strand;
};

/// Starts a *task*: a routine that belongs to the world, and so outlives its creator and its scene.
/// Write it as a static or free function that takes `Ref`s, and check them after every wait.
RoutineHandle StartTask(Routine task);

}  // namespace Rubbleyard
