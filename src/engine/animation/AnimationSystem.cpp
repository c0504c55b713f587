/*
 * Keeps the lists of animators and aim solvers and runs each member guarded, the solvers on the
 * poses that the animators leave.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Failure.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {

void AnimationSystem::Add(Animator& animator) {
    animators.emplace_back(animator);
}

// Blanks the entry instead of erasing it, so the indices hold if this happens during Animate,
// which clears the blanks when it next starts.
void AnimationSystem::Remove(Animator& animator) {
    std::ranges::replace(animators, Ref(animator), Ref<Animator>());
}

void AnimationSystem::Add(AimIK& aim) {
    // A solver enabled again while still easing out is already listed.
    if (std::ranges::find(aims, Ref(aim)) == aims.end()) aims.emplace_back(aim);
}

void AnimationSystem::Animate() {
    EraseAbsent(animators);
    // By index, and only up to the present end: a clip's event may enable or disable animators.
    for (std::size_t i = 0, count = animators.size(); i < count; ++i) {
        if (Animator* animator = animators[i].Get()) Guarded(*animator, [&] { animator->Advance(Time::Delta()); });
    }
}

void AnimationSystem::AfterAnimation() {
    // A disabled solver stays until its influence is down to 0, or the aim would snap back.
    std::erase_if(aims, [](const Ref<AimIK>& aim) { return !aim || (!aim->IsRunning() && aim->Influence() <= 0); });
    for (const Ref<AimIK>& aim : aims) Guarded(*aim, [&] { aim->Solve(Time::Delta()); });
}

}  // namespace Rubbleyard
