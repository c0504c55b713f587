/*
 * Carries out the orders given to a ragdoll, at once or through routines that go on over later
 * frames and physics steps. Fades write straight into `poseForce` and `ragdolledBlend`, pushes
 * change the limbs' velocities, and a hold writes nothing but `hold`. The two fades and the hold
 * each keep a handle, so a new one replaces the one before it. Pushes and delayed switches keep
 * none: they overlap freely, and `Interrupt` can only stop them all together.
 */
#include "engine/animation/Animator.h"
#include "engine/ragdoll/RagdollAnimator.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {

void RagdollAnimator::SwitchFreeFall(bool on, float delay) {
    After(delay, [this, on] { SetFreeFall(on); });
}

void RagdollAnimator::SetFreeFall(bool on) {
    // Repeating the present state does nothing, so `GetUp` on a body that is not falling leaves a
    // running hold alone.
    if (std::exchange(freeFall, on) == on) return;
    holding.Stop();
    // A stopped routine never reaches its own closing reset, so the last firmness would otherwise
    // stay in force.
    hold.reset();
    for (const Ref<RagdollLimb>& limb : limbs) {
        limb->Body().SetUseGravity(on);
        limb->Body().WakeUp();
    }
}

void RagdollAnimator::FreeRagdoll(float blend, float transitionTime) {
    SetFreeFall(true);
    FadeRagdolledBlend(blend, transitionTime);
}

void RagdollAnimator::SwitchAnimator(bool on, float delay) {
    After(delay, [this, on] {
        // Looked up when the delay has run out, since the animator may have gone by then.
        if (settings.animator) settings.animator->SetEnabled(on);
    });
}

void RagdollAnimator::SetAllKinematic(bool kinematic) {
    for (const Ref<RagdollLimb>& limb : limbs) limb->Body().SetKinematic(kinematic);
}

void RagdollAnimator::ImpactLimb(RagdollLimb& limb, const Vec3& vector, float duration, ForceMode mode) {
    StartRoutine(KeepPushing(limb, vector, duration, mode));
}

void RagdollAnimator::ImpactAll(const Vec3& vector, float duration, ForceMode mode) {
    for (const Ref<RagdollLimb>& limb : limbs) ImpactLimb(*limb, vector, duration, mode);
}

void RagdollAnimator::Push(RagdollLimb& limb, const Vec3& vector, ForceMode mode) {
    // A limb of 5 kg given an impulse of 50 would gain 10 m/s; it takes 5 and hands back 25. In a
    // body of 50 kg that adds 0.5 m/s to every limb, the struck one included.
    const Vec3 rest = limb.Absorb(vector, mode);
    if (IsNearZero(rest)) return;
    float totalMass = 0;
    for (const LimbDesc& desc : settings.limbs) totalMass += desc.mass;
    for (const Ref<RagdollLimb>& each : limbs) each->Accelerate(rest / totalMass);
}

void RagdollAnimator::FadeMuscles(float endPoseForce, float duration, float delay) {
    muscleFade.Stop();
    muscleFade = StartRoutine(Fade(&RagdollAnimator::poseForce, endPoseForce, duration, delay));
}

void RagdollAnimator::FadeRagdolledBlend(float target, float duration, float delay) {
    blendFade.Stop();
    blendFade = StartRoutine(Fade(&RagdollAnimator::ragdolledBlend, target, duration, delay));
}

void RagdollAnimator::GetUp(float targetBlend, float targetMusclePower, float duration) {
    SetFreeFall(false);
    FadeRagdolledBlend(targetBlend, duration);
    FadeMuscles(targetMusclePower, duration);
}

void RagdollAnimator::HoldToAnimator(float duration, float fullHoldDelay) {
    holding.Stop();
    holding = StartRoutine(Hold(duration, fullHoldDelay));
}

void RagdollAnimator::Interrupt() {
    StopRoutines();
    hold.reset();
}

void RagdollAnimator::After(float delay, std::function<void()> action) {
    if (delay > 0) {
        StartRoutine(RunAfter(delay, std::move(action)));
    } else {
        // Without a delay the action is done before the caller goes on, which lets an order be
        // followed at once by another that builds on it.
        action();
    }
}

// The action is taken by value because it must outlive the caller during the wait.
Routine RagdollAnimator::RunAfter(float delay, std::function<void()> action) {
    co_await Seconds(delay);
    action();
}

Routine RagdollAnimator::Fade(float RagdollAnimator::*value, float target, float duration, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // At the rate of the whole range, and from this very frame, so that a fade begun anew each frame still arrives.
    while (duration > 0 && this->*value != target) {
        // Going from 0.75 to 0.5 with a duration of 2 takes only half a second. `MoveTowards`
        // stops exactly on the target, which is what ends the loop.
        this->*value = MoveTowards(this->*value, target, Time::Delta() / duration);
        co_await NextFrame();
    }
    this->*value = target;
}

Routine RagdollAnimator::KeepPushing(Ref<RagdollLimb> limb, Vec3 vector, float duration, ForceMode mode) {
    // With a physics step of 0.02 s, 0.1 s makes five pushes and 0 still makes one. Each applies
    // the whole vector, so a longer impulse is also a stronger one.
    for (long steps = std::max(std::lround(duration / Time::PhysicsStep), 1L); steps > 0; --steps) {
        Push(*limb, vector, mode);
        co_await NextPhysicsStep();
    }
}

Routine RagdollAnimator::Hold(float duration, float fullHoldDelay) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // With a delay of 0.5 s, the hold is at 0.4 after 0.2 s. A duration shorter than the delay
        // ends before the hold is firm.
        hold = fullHoldDelay > 0 ? Clamp01(elapsed / fullHoldDelay) : 1;
        co_await NextFrame();
    }
    hold.reset();
}

}  // namespace Rubbleyard
