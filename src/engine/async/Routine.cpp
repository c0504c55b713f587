/*
 * Connects waits, handles and tasks to the current world's scheduler; a handle holds its strand
 * weakly and does not keep it alive.
 */
#include "engine/async/Routine.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/World.h"

namespace Rubbleyard {

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    World::Current().GetScheduler().Suspend(waiting, *this);
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<Strand> live = strand.lock();
    // A strand that is stopping already counts as ended, even while its work still exists.
    return live && live->work && !live->stopping;
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<Strand> live = strand.lock()) Scheduler::Stop(live);
}

RoutineHandle StartTask(Routine task) {
    return World::Current().GetScheduler().Start(std::move(task), nullptr, EndsWith::World);
}

}  // namespace Rubbleyard
