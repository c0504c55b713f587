#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/base/MethodId.h"

namespace Rubbleyard {

class Component;

/// What ends a strand before it runs out, besides its handle.
enum class EndsWith { World, Owner, OwnerHidden };

/// One started routine, task, tween or delayed call.
struct Strand {
    /// Empty once the work has ended; the queues then skip the strand.
    std::optional<Routine> work;
    std::coroutine_handle<> resumeAt;
    Component* owner = nullptr;
    EndsWith endsWith = EndsWith::World;
    /// Set for a delayed call.
    MethodId method;
    bool executing = false;
    bool stopping = false;
};

/// Runs all deferred work of a world. The game reaches it through Routine.h, Tween.h and `Component`.
class Scheduler {
public:
    RoutineHandle Start(Routine work, Component* owner, EndsWith endsWith, MethodId method = {});
    static void Stop(const std::shared_ptr<Strand>& strand);
    static void StopIf(Component& owner, const std::function<bool(const Strand&)>& predicate);

    /// Queues the strand that is executing.
    void Suspend(std::coroutine_handle<> resumeAt, const Wait& wait);

    void BeginFrame();
    void ResumeAfterPhysicsStep();
    void ResumeAfterUpdates();
    void ResumeAtEndOfFrame();

private:
    using Queue = std::vector<std::shared_ptr<Strand>>;

    struct Timer {
        double due;
        std::uint64_t order;
        std::shared_ptr<Strand> strand;

        bool operator>(const Timer& other) const { return due != other.due ? due > other.due : order > other.order; }
    };
    using Timers = std::priority_queue<Timer, std::vector<Timer>, std::greater<>>;

    void Resume(const std::shared_ptr<Strand>& strand);
    void ResumeAll(Queue& queue);
    void ResumeDue(Timers& timers, double now);
    static void End(Strand& strand);

    std::shared_ptr<Strand> executing;
    Queue nextFrame;
    Queue thisFrame;
    Queue physicsStep;
    Queue endOfFrame;
    Timers scaledTimers;
    Timers realTimers;
    std::uint64_t timersMade = 0;
};

}  // namespace Rubbleyard
