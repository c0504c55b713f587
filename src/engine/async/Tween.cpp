/*
 * Plays tweens as scheduler routines that step once a frame; the first step is made inside the
 * call that starts the tween.
 */
#include "engine/async/Tween.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Rubbleyard {
namespace {

// Takes its parameters by value, as the coroutine outlives the caller's arguments. With a duration
// of 1 and frames of 0.4 the progress is 0, 0.4 and 0.8; then 1.2 leaves the loop and exactly 1 is
// applied. A duration of 0 goes straight to 1.
Routine Play(TweenDesc desc, std::function<void(float)> apply) {
    for (float elapsed = 0; elapsed < desc.duration;) {
        apply(Eased(desc.ease, elapsed / desc.duration));
        co_await NextFrame();
        elapsed += desc.realTime ? Time::RealDelta() : Time::Delta();
    }
    apply(1);
    if (desc.onComplete) desc.onComplete();
}

}  // namespace

RoutineHandle Tween(Component& owner, TweenDesc desc, std::function<void(float)> apply) {
    return World::Current().GetScheduler().Start(Play(std::move(desc), std::move(apply)), &owner, EndsWith::Owner);
}

RoutineHandle TweenLocalPosition(Transform& transform, const Vec3& to, TweenDesc desc) {
    return Tween(transform, transform.LocalPosition(), to, std::move(desc),
                 [&transform](const Vec3& position) { transform.SetLocalPosition(position); });
}

RoutineHandle TweenLocalScale(Transform& transform, const Vec3& to, TweenDesc desc) {
    return Tween(transform, transform.LocalScale(), to, std::move(desc),
                 [&transform](const Vec3& scale) { transform.SetLocalScale(scale); });
}

}  // namespace Rubbleyard
