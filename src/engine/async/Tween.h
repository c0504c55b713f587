#pragma once

#include <functional>

#include "engine/async/Routine.h"
#include "engine/math/Ease.h"
#include "engine/math/Vector.h"

namespace Rubbleyard {

class Component;
class Transform;

struct TweenDesc {
    float duration = 0;
    Ease ease = Ease::OutQuad;
    /// Runs whatever the time scale.
    bool realTime = false;
    /// Called after the last step, unless the tween was stopped or its owner destroyed.
    std::function<void()> onComplete;
};

/// Calls `apply` with the eased progress, 0 at once and then every frame up to exactly 1.
/// The tween goes on while its owner is hidden and ends when that is destroyed, so `apply` may capture the owner.
RoutineHandle Tween(Component& owner, TweenDesc desc, std::function<void(float)> apply);

/// Tweens a number, a vector or a colour.
template <class T, class Apply>
RoutineHandle Tween(Component& owner, const T& from, const T& to, TweenDesc desc, Apply apply) {
    return Tween(owner, std::move(desc), [=](float t) { apply(t == 1 ? to : from + (to - from) * t); });
}

RoutineHandle TweenLocalPosition(Transform& transform, const Vec3& to, TweenDesc desc);
RoutineHandle TweenLocalScale(Transform& transform, const Vec3& to, TweenDesc desc);

}  // namespace Rubbleyard
