/*
 * Turns changes in enablement, object activity and destruction into hook calls, and ties
 * coroutines to a component's life. Whatever changes one of those conditions leads to `Reconcile`,
 * which compares them with the flags in `lifecycle` and runs only the hooks that are due. Routines
 * and delayed calls both become strands in the world's scheduler, told apart by their `EndsWith`
 * and their method.
 */
#include "engine/scene/Component.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Failure.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Rubbleyard {
namespace {

// A negative period gives a single call. With a period of 1, a call due at 10 but made at 10.02 is
// next due at 11; after a stall until 12.5 it is due at 12.5, so missed calls are dropped, not
// made up.
Routine CallOnSchedule(std::function<void()> call, float delay, float period) {
    double due = Time::Now() + delay;
    do {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        call();
        // Counted from when the call was due, so that the rate does not depend on the frame rate.
        due = std::max(due + period, Time::Now());
    } while (period >= 0);
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    lifecycle.enabled = enabled;
    Reconcile();
}

void Component::Remove() {
    Scene::Current().Doom(*this);
}

void Component::Reconcile() {
    const auto isLive = [this] { return owningObject && owningObject->IsActive() && !lifecycle.ending; };
    if (isLive() && !lifecycle.created) {
        lifecycle.created = true;
        owningObject->NoteCreated(*this, true);
        Guarded(*this, [this] { OnCreate(); });
    }
    if (!isLive()) StopRoutines();

    const bool shouldRun = isLive() && lifecycle.enabled;
    // The flag changes before the hooks run, so that a nested `Reconcile`, as from
    // `SetEnabled(false)` inside `OnEnable`, sees the new state and repeats nothing.
    if (std::exchange(lifecycle.running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Scene::Current().OnStartedRunning(*this);
        Guarded(*this, [this] { OnEnable(); });
    } else {
        Scene::Current().OnStoppedRunning(*this);
        Guarded(*this, [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owningObject->IsActive()) return {};
    return World::Current().GetScheduler().Start(std::move(routine), this, EndsWith::OwnerHidden);
}

void Component::StopRoutines() {
    if (lifecycle.strands.empty()) return;
    Scheduler::StopIf(*this, [](const Strand& strand) { return strand.endsWith == EndsWith::OwnerHidden; });
}

void Component::ScheduleCall(MethodId method, std::function<void()> call, float delay, float period) {
    World::Current().GetScheduler().Start(CallOnSchedule(std::move(call), delay, period), this, EndsWith::Owner,
                                          method);
}

void Component::CancelCalls(MethodId method) {
    Scheduler::StopIf(*this, [method](const Strand& strand) { return strand.method == method; });
}

}  // namespace Rubbleyard
