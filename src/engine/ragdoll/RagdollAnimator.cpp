/*
 * Drives a chain of physics limbs alongside a figure's bones. Each fixed step the limbs either
 * chase the pose or, in free fall, go limp with whatever muscle tone is left. Each late update
 * reads fresh targets from the bones before it blends the limbs back onto them, since the blend
 * overwrites what the animator posed. Limb 0 is the hips, which lead the figure's own transform in
 * free fall.
 */
#include "engine/ragdoll/RagdollAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/math/Ease.h"
#include "engine/scene/Template.h"

namespace Rubbleyard {
namespace {

/// A limb this far from its bone is stuck behind something, or the figure was teleported.
constexpr float SnapDistance = 1;
/// Below this muscle power a falling body is wholly limp, and so can come to rest.
constexpr float LimpPoseForce = 0.1f;
/// The share of top speed at which a hold begins.
constexpr float GentlestHaste = 0.12f;

}  // namespace

void RagdollAnimator::OnCreate() {
    const Template<> ragdoll(Object().Name() + " Ragdoll", [this](SceneObject& root) { BuildLimbs(root); });
    holder = ragdoll.Instantiate();
    standingHipHeight = settings.limbs.at(0).bone->Position().y - GetTransform().Position().y;
    BodyOf(0).onFellOut.Add(*this, [this] { Object().Destroy(); });
}

void RagdollAnimator::BuildLimbs(SceneObject& limbHolder) {
    limbHolder.SetLayer(settings.limbLayer);
    for (const LimbDesc& desc : settings.limbs) {
        // The first limb has no parent. Each later one needs its parent listed before it, or `at`
        // throws.
        RagdollLimb& limb = RagdollLimb::Build(limbHolder, desc, limbs.empty() ? nullptr : limbs.at(desc.parent).Get());
        limb.owner = this;
        limb.Object().SetTag(settings.limbTag);
        limb.index = limbs.size();
        limbs.emplace_back(limb);
    }
}

void RagdollAnimator::OnEnable() {
    if (holder) holder->Show();
}

void RagdollAnimator::OnDisable() {
    Interrupt();
    if (holder) holder->Hide();
}

void RagdollAnimator::OnDestroy() {
    if (holder) holder->Destroy();
}

void RagdollAnimator::OnFixedUpdate() {
    if (freeFall) {
        FallLimp();
    } else {
        FollowPose();
    }
}

void RagdollAnimator::FollowPose() {
    // One strayed limb snaps all that aren't loose, so the chain is not torn between two places.
    // During a hold, distance never counts as straying.
    const bool strayed = !hold && std::ranges::any_of(limbs, [](const Ref<RagdollLimb>& limb) {
        return !limb->IsLoose() && limb->DistanceToTarget() > SnapDistance;
    });
    for (const Ref<RagdollLimb>& limb : limbs) {
        if (limb->IsLoose()) {
            limb->Body().SetUseGravity(true);
        } else if (strayed || limb->Body().IsKinematic()) {
            limb->SnapToTarget();
        } else if (hold) {
            // Halfway through a hold, 0.5 eases to 0.25, giving a haste of 0.12 + 0.88 * 0.25 =
            // 0.34.
            limb->FollowTarget(1, Lerp(GentlestHaste, 1.0f, Eased(Ease::InQuad, *hold)));
        } else {
            limb->FollowTarget(poseForce, 1);
        }
    }
}

void RagdollAnimator::FallLimp() {
    // A pose force of 0.55 gives a tone of 0.5; at 0.1 or less no limb flexes.
    const float tone = InverseLerp(LimpPoseForce, 1, poseForce);
    for (const Ref<RagdollLimb>& limb : limbs) {
        if (tone > 0 && !limb->IsLoose()) limb->Flex(tone);
        limb->LimitSpeed();
    }
}

void RagdollAnimator::OnLateUpdate() {
    if (freeFall) MoveUnderHips();
    // Bones that no animator has posed anew still hold what the limbs showed last frame.
    if (settings.animator && settings.animator->IsRunning()) {
        for (const Ref<RagdollLimb>& limb : limbs) limb->TakeTarget();
    }
    // Without a hold the second term is 0, so `ragdolledBlend` alone decides. At a hold of 0.5 the
    // limbs show by at least 0.75.
    const float shown = std::max(ragdolledBlend, 1 - Eased(Ease::InQuad, hold.value_or(1)));
    for (const Ref<RagdollLimb>& limb : limbs) {
        const float share = limb->IsLoose() ? 1 : shown;
        if (share > 0) limb->ShowOnBone(share);
    }
}

void RagdollAnimator::MoveUnderHips() {
    const Vec3 hips = limbs.front()->GetTransform().Position();
    const std::optional<RayHit> ground = ProbeGroundBelowHips(settings.ground, standingHipHeight);
    GetTransform().SetPosition({hips.x, ground ? ground->point.y : hips.y - standingHipHeight, hips.z});
}

}  // namespace Rubbleyard
