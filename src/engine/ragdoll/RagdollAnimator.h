#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/ragdoll/RagdollLimb.h"

namespace Rubbleyard {

enum class Lying { NotDown, OnBack, FaceDown };

/// Gives an animated figure a body of jointed limbs. The limbs chase the animated pose until the body is let fall; then
/// the bones show the limbs' pose instead, and this object keeps to the ground below the hips.
///
/// The limbs live under a root of their own, so that moving this object never drags them along. They are hidden and
/// destroyed with it.
class RagdollAnimator : public Component {
public:
    explicit RagdollAnimator(RagdollDesc desc) : settings(std::move(desc)) {}

    /// Muscle power, 0..1: how hard the limbs chase the pose, and how long a falling body keeps its shape.
    float poseForce = 0.75f;
    /// 0 shows the animated pose and 1 that of the limbs.
    float ragdolledBlend = 0;
    Ref<ILimbCollisionReceiver> receiver;

    bool IsInitialized() const { return static_cast<bool>(holder); }
    bool IsFreeFalling() const { return freeFall; }
    /// Null when there is none.
    Animator* GetAnimator() const { return settings.animator.Get(); }
    /// From the pelvis outwards.
    std::span<const Ref<RagdollLimb>> Limbs() const { return limbs; }

    /// The limb that stands in for an animated bone, or null.
    RagdollLimb* LimbOf(const Transform& animatorBone) const;
    /// The animated bone whose limb's middle is nearest; null before the ragdoll is built.
    Transform* NearestAnimatorBone(const Vec3& point) const;
    /// The body is down once its hips have lost `tolerance` of their standing height over its lowest limb. One that
    /// sits or lies on its side counts as what it is nearer to, so that no way of falling keeps it down.
    Lying CanGetUp(float tolerance) const;
    std::optional<RayHit> ProbeGroundBelowHips(LayerMask mask, float distance) const;
    /// The mean of the pelvis and the head.
    Vec3 SpineVelocity() const;
    Vec3 SpineAngularVelocity() const;
    /// The level heading in which the body would rise: towards its head, or towards its feet from its back.
    Quat HipsToHeadRotation() const;

    // What takes time or has a delay is a routine of this component, and `Interrupt` ends it.

    void SwitchFreeFall(bool on, float delay = 0);
    /// Lets the body fall, and fades `ragdolledBlend` to `blend`.
    void FreeRagdoll(float blend, float transitionTime);
    void SwitchAnimator(bool on, float delay = 0);
    void SetAllKinematic(bool kinematic);
    /// Pushes in every physics step of `duration`, and at least once. What is too much for one limb moves the whole
    /// body.
    void ImpactLimb(RagdollLimb& limb, const Vec3& vector, float duration, ForceMode mode);
    void ImpactAll(const Vec3& vector, float duration, ForceMode mode);
    void FadeMuscles(float endPoseForce, float duration, float delay = 0);
    void FadeRagdolledBlend(float target, float duration, float delay = 0);
    /// Ends the free fall, and fades the blend and the muscles.
    void GetUp(float targetBlend, float targetMusclePower, float duration);
    /// Gathers the limbs into the animated pose whatever the muscle power: gently at first, and firmly once
    /// `fullHoldDelay` has passed. The bones show the limbs until then.
    void HoldToAnimator(float duration, float fullHoldDelay);
    /// Stops the pushes, fades, holds and delayed switches where they stand.
    void Interrupt();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    void BuildLimbs(SceneObject& limbHolder);
    void SetFreeFall(bool on);
    void FollowPose();
    void FallLimp();
    void MoveUnderHips();
    void Push(RagdollLimb& limb, const Vec3& vector, ForceMode mode);
    bool IsOnBack() const;
    RigidBody& BodyOf(std::size_t limb) const { return limbs.at(limb)->Body(); }

    void After(float delay, std::function<void()> action);
    Routine RunAfter(float delay, std::function<void()> action);
    Routine Fade(float RagdollAnimator::*value, float target, float duration, float delay);
    Routine KeepPushing(Ref<RagdollLimb> limb, Vec3 vector, float duration, ForceMode mode);
    Routine Hold(float duration, float fullHoldDelay);

    RagdollDesc settings;
    Ref<SceneObject> holder;
    std::vector<Ref<RagdollLimb>> limbs;
    float standingHipHeight = 0;
    bool freeFall = false;
    /// While the limbs are held to the animator: how firmly, 0..1.
    std::optional<float> hold;
    RoutineHandle muscleFade;
    RoutineHandle blendFade;
    RoutineHandle holding;
};

}  // namespace Rubbleyard
