/*
 * Answers questions about the body from the present state of its limbs and changes nothing. Limb 0
 * is the pelvis, and whatever asks for its body throws while there are no limbs, whereas the two
 * bone lookups return null. `IsOnBack` settles both the answer of `CanGetUp` and the heading of
 * `HipsToHeadRotation`, so the two agree on which way the body lies.
 */
#include "engine/ragdoll/RagdollAnimator.h"

namespace Rubbleyard {

RagdollLimb* RagdollAnimator::LimbOf(const Transform& animatorBone) const {
    const auto match =
        std::ranges::find(limbs, &animatorBone, [](const Ref<RagdollLimb>& limb) { return limb->bone.Get(); });
    return match == limbs.end() ? nullptr : match->Get();
}

Transform* RagdollAnimator::NearestAnimatorBone(const Vec3& point) const {
    const auto nearest = std::ranges::min_element(limbs, {}, [&point](const Ref<RagdollLimb>& limb) {
        // Measured from the middle of the limb's box as the bone now carries it, not from the
        // physical body.
        return DistanceSquared(limb->bone->PointToWorld(limb->center), point);
    });
    return nearest == limbs.end() ? nullptr : &(*nearest)->AnimatorBone();
}

Lying RagdollAnimator::CanGetUp(float tolerance) const {
    const float hips = BodyOf(0).WorldCenterOfMass().y;
    float lowest = hips;
    for (const Ref<RagdollLimb>& limb : limbs) {
        // A limb that has come off may lie far below the body and would make it seem to stand.
        if (!limb->IsLoose()) lowest = std::min(lowest, limb->Body().WorldCenterOfMass().y);
    }
    // With hips that stand 0.8 high and a tolerance of 0.7, the body is down once they are within
    // 0.24 of the lowest limb.
    if (hips - lowest > (1 - tolerance) * standingHipHeight) return Lying::NotDown;
    return IsOnBack() ? Lying::OnBack : Lying::FaceDown;
}

bool RagdollAnimator::IsOnBack() const {
    // The trunk's own up axis counts a little, which makes sitting a way of lying on the back.
    constexpr Vec3 Front{0, 0.4f, 1};
    return (BodyOf(0).Rotation() * Front + BodyOf(settings.chest).Rotation() * Front).y > 0;
}

std::optional<RayHit> RagdollAnimator::ProbeGroundBelowHips(LayerMask mask, float distance) const {
    return Physics::Raycast({BodyOf(0).WorldCenterOfMass(), Axis::Down}, distance, mask, Triggers::Ignore);
}

Vec3 RagdollAnimator::SpineVelocity() const {
    return (BodyOf(0).Velocity() + BodyOf(settings.head).Velocity()) * 0.5f;
}

Vec3 RagdollAnimator::SpineAngularVelocity() const {
    return (BodyOf(0).AngularVelocity() + BodyOf(settings.head).AngularVelocity()) * 0.5f;
}

Quat RagdollAnimator::HipsToHeadRotation() const {
    const Vec3 toHead = Normalized(BodyOf(settings.head).Position() - BodyOf(0).Position());
    // The more upright the trunk, the less it says; then it is the way that the hips face.
    const Vec3 facing = BodyOf(0).Rotation() * Axis::Forward * (2 * std::max(toHead.y, 0.0f));
    return Quat::LookAlong(Horizontal((IsOnBack() ? -toHead : toHead) + facing));
}

}  // namespace Rubbleyard
