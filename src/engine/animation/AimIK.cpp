/*
 * Bends a chain of bones towards a target in a few passes, blending by an influence that grows
 * while the component runs and shrinks after.
 */
#include "engine/animation/AimIK.h"

#include "engine/animation/AnimationSystem.h"

namespace Rubbleyard {
namespace {

// Turning a bone also moves the aimer, so one pass leaves a little to correct.
constexpr int Passes = 3;

}  // namespace

void AimIK::OnEnable() {
    Use<AnimationSystem>().Add(*this);
}

void AimIK::Solve(float seconds) {
    // Comes before the early return, so the influence keeps moving even without a target. With an
    // `easeTime` of 0.15, a frame of 0.015 seconds moves it by 0.1; an `easeTime` of 0 jumps at
    // once.
    influence = MoveTowards(influence, IsRunning() ? 1 : 0, easeTime > 0 ? seconds / easeTime : 1);
    if (!aimer || !target || chain.empty() || influence <= 0) return;

    const Vec3 point = PointToAimAt();
    for (int pass = 0; pass < Passes; ++pass) {
        for (const Link& link : chain) {
            // Measured afresh for each link, because the bone before it has just turned the aimer.
            const Quat missing = Quat::Between(aimer->Forward(), point - aimer->Position());
            link.bone->SetRotation(Slerp(Quat::Identity, missing, link.share) * link.bone->Rotation());
        }
    }
}

Vec3 AimIK::PointToAimAt() const {
    const Vec3 pivot = chain.front().bone->Position();
    const Vec3 fromPivot = target->Position() - pivot;
    // The distance counts from the first bone: a target 0.5 away is pushed out to `minDistance`
    // along the same line.
    const Vec3 wanted = pivot + Normalized(fromPivot) * std::max(Length(fromPivot), minDistance) - aimer->Position();
    const float angle = AngleBetween(aimer->Forward(), wanted);
    // With a limit of 80, a target 120 degrees off gets two thirds of the turn.
    const float allowed = angle > maxAngle ? maxAngle / angle : 1;
    return aimer->Position() + Slerp(aimer->Forward() * Length(wanted), wanted, allowed * influence);
}

}  // namespace Rubbleyard
