/*
 * Runs a strand at once up to its first wait, which Suspend files in a queue or a timer heap; the
 * ResumeAfter and ResumeAtEndOfFrame calls drain these at set points of the frame. `executing`
 * links the two halves, telling Suspend which strand is waiting. An ended strand may stay queued,
 * and Resume passes over it.
 */
#include "engine/async/Scheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/Failure.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Rubbleyard {
namespace {

// A hundred frames of 0.02 s must make two seconds, although their sum in floats falls just short.
constexpr double TimerSlack = 1e-5;

}  // namespace

RoutineHandle Scheduler::Start(Routine work, Component* owner, EndsWith endsWith, MethodId method) {
    const std::coroutine_handle<> frame = work.frame;
    const auto strand = std::make_shared<Strand>(Strand{std::move(work), frame, owner, endsWith, method});
    if (owner) owner->lifecycle.strands.push_back(strand);
    Resume(strand);
    return RoutineHandle(strand);
}

void Scheduler::Stop(const std::shared_ptr<Strand>& strand) {
    strand->stopping = true;
    // The frame of running code must not be destroyed, so an executing strand is only marked and
    // Resume ends it when it returns.
    if (!strand->executing) End(*strand);
}

void Scheduler::StopIf(Component& owner, const std::function<bool(const Strand&)>& predicate) {
    // Walks a copy, because Stop can lead to End, which erases from the owner's list.
    for (const auto& strand : Queue(owner.lifecycle.strands)) {
        if (predicate(*strand)) Stop(strand);
    }
}

void Scheduler::End(Strand& strand) {
    if (Component* owner = std::exchange(strand.owner, nullptr)) {
        std::erase_if(owner->lifecycle.strands, [&](const auto& entry) { return entry.get() == &strand; });
    }
    // Moved out first: the destructors in the frame may look at the strand again.
    const std::optional<Routine> ended = std::move(strand.work);
    // A moved-from optional still holds a value; only this reset lets Resume see that the strand
    // has ended.
    strand.work.reset();
}

void Scheduler::Suspend(std::coroutine_handle<> resumeAt, const Wait& wait) {
    executing->resumeAt = resumeAt;
    const auto startTimer = [&](Timers& timers, double now) {
        // A wait of 2 s made at 5 s is due at 6.99999 s; one of zero or less takes the next frame.
        if (wait.seconds > TimerSlack) {
            timers.push({now + wait.seconds - TimerSlack, timersMade++, executing});
        } else {
            nextFrame.push_back(executing);
        }
    };
    switch (wait.kind) {
        case Wait::Kind::Seconds: startTimer(scaledTimers, Time::Now()); break;
        case Wait::Kind::RealSeconds: startTimer(realTimers, Time::RealNow()); break;
        case Wait::Kind::NextFrame: nextFrame.push_back(executing); break;
        case Wait::Kind::NextPhysicsStep: physicsStep.push_back(executing); break;
        case Wait::Kind::EndOfFrame: endOfFrame.push_back(executing); break;
    }
}

void Scheduler::Resume(const std::shared_ptr<Strand>& strand) {
    if (!strand->work) return;
    // A strand may start another from its own code, so the outer one is put back for its later
    // waits.
    std::shared_ptr<Strand> outer = std::exchange(executing, strand);
    strand->executing = true;
    strand->resumeAt.resume();
    strand->executing = false;
    executing = std::move(outer);

    const Routine& work = *strand->work;
    const bool finished = work.frame.done();
    if (finished && strand->owner) {
        Guarded(*strand->owner, [&] { work.await_resume(); });
    } else if (finished) {
        Guarded(work, [&] { work.await_resume(); });
    }
    if (finished || strand->stopping) End(*strand);
}

void Scheduler::ResumeAll(Queue& queue) {
    // Empties the queue first, so that strands which wait again join the next pass and not the
    // list being walked.
    for (const auto& strand : std::exchange(queue, {})) Resume(strand);
}

void Scheduler::ResumeDue(Timers& timers, double now) {
    while (!timers.empty() && timers.top().due <= now) {
        const std::shared_ptr<Strand> strand = timers.top().strand;
        timers.pop();
        Resume(strand);
    }
}

void Scheduler::BeginFrame() {
    // Waits for the next frame made after this point stay in `nextFrame`. ResumeAfterUpdates must
    // drain `thisFrame` before the next call, which replaces it.
    thisFrame = std::exchange(nextFrame, {});
}

void Scheduler::ResumeAfterPhysicsStep() {
    ResumeAll(physicsStep);
}

void Scheduler::ResumeAfterUpdates() {
    ResumeAll(thisFrame);
    ResumeDue(scaledTimers, Time::Now());
    ResumeDue(realTimers, Time::RealNow());
}

void Scheduler::ResumeAtEndOfFrame() {
    ResumeAll(endOfFrame);
}

}  // namespace Rubbleyard
