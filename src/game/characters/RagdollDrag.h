#pragma once

#include <optional>
#include <vector>

#include "engine/ragdoll/RagdollAnimator.h"
#include "engine/scene/Template.h"
#include "game/characters/AnimationClipOverrides.h"

namespace Rubbleyard {

class AimIK;
class CapsuleController;
class CharacterAiController;
class TPSWeaponeController;
class VoxelCharacterPath;
class WeaponController;

/// The root of a character: when it falls, gets up, burns and dies, and whose hands it is in.
class RagdollDrag : public Component, public ILimbCollisionReceiver {
public:
    /// On every limb: what a finger holds.
    class Dragger : public Component {
    public:
        Ref<RagdollDrag> Parent;
        Ref<RagdollAnimator> toDrag;
        Ref<RagdollLimb> bone;

        void Initialize(RagdollDrag& ragdollCatchDrag, RagdollLimb& ragdollBone);
        /// One frame's pull towards `wPos`, on the limb's origin or on a point local to it. The body goes limp.
        void DragRigidbodyTo(const Vec3& wPos, const std::optional<Vec3>& rigLocalPos = {});
        void EndDragging();
    };

    Ref<CharacterAiController> AiControler;
    Ref<RagdollAnimator> toDrag;
    /// Up to 1 it is how firmly a finger holds; from 1 to 2, how fast the limb catches up with it.
    float DragPower = 1.5f;
    bool isAlive = true;
    Ref<CapsuleController> m_characterController;
    Ref<TPSWeaponeController> m_tpsweaponeController;
    /// What the third-person camera orbits.
    Ref<Transform> cameraTarget;
    /// What the aim IK points at.
    Ref<Transform> armPoint;
    bool ChangeMusclesPower = true;
    bool AutoGetUp = true;
    LayerMask GroundMaskForGetup;
    /// Plays the dangling and get-up animations.
    bool Animate = false;
    Ref<AimIK> m_armIK;
    /// The player possesses the character.
    bool isControlling = false;
    /// A finger holds a limb.
    bool dragging = false;
    float ImpactPower = 1;
    /// A hard body knocks the character down when its speed times its mass exceeds both of these.
    float FallAtPower = 15;
    float CollisionDeathThreshold = 2000;
    /// Put on every body part when the character burns.
    Template<> fireTemplate;
    bool isFiring = false;

    /// The body lies limp, and has not begun to wait for its get-up.
    bool isReady() const { return toDrag && toDrag->IsFreeFalling() && toGetUpElapsed == 0; }
    /// Neither down nor in the middle of getting up, so that it can walk.
    bool IsOnItsFeet() const;
    Animator& GetAnimator() const;

    /// Throws the body down with a push on the limb of one animated bone.
    void HitToBody(const Transform& hitAimatorBone, const Vec3& inVector, float power, float duration);
    void BrokeBone(const Transform& hitAimatorBone);
    void CharatcerDeath();
    /// The character dies and burns.
    void ActiveFire();

    void ControlStart();
    void ControlEnd();
    void ResetAirmPoint();

    void SetCharacterMovingSpeed(float value);
    void BattleOff() { SetCharacterMovingSpeed(0); }

    void ActiveIK();
    void DisableIK();
    void animatorHold();
    void animationHoldAttack();
    void SetAttackLoop();
    void SetUnAttackLoop();
    void PlayReloadAnimation();
    /// Puts the weapon's clips in the place of the stock ones for its kind of attack.
    void ApplyWpAnimations(const WeaponController& wp);

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnLimbCollisionExit(RagdollLimb& /*limb*/, const Collision& /*collision*/) override {}
    void OnLimbCollisionEnter(RagdollLimb& limb, const Collision& collision) override;

private:
    Routine StartUp();
    void SetControlling(bool controlling);
    void AnimateDragging();
    void TryGetUp();
    void GetUp(Lying lying);
    void BreakVoxels(const RagdollLimb& limb, const Collision& collision);
    bool KnocksDown(const Collision& collision) const;
    void KnockDown(RagdollLimb& limb, const Vec3& direction);

    Vec3 locArmPosition;
    /// Seconds for which the fallen body has been found still.
    float toGetUpElapsed = 0;
    float initialMuscles = 0.75f;
    AnimationClipOverrides clipOverrides;
};

}  // namespace Rubbleyard
