/*
 * Deals out harm to a character: collisions break its voxels or knock it over, hits throw one
 * limb, and death and fire finish it. OnLimbCollisionEnter judges breaking and knocking down by
 * separate tests, so one blow can do either, both or neither. Knocking down and dying both clear
 * AutoGetUp, which keeps OnUpdate from raising the body again.
 */
#include "engine/animation/Animator.h"
#include "game/characters/CharacterAnimation.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/characters/VoxelCharacterPath.h"
#include "game/core/GameManager.h"
#include "game/player/CharacterThirdController.h"
#include "game/voxel/VoxelCollider.h"
#include "game/weapons/InteractiveCollider.h"

namespace Rubbleyard {
namespace {

constexpr float HitBlendTime = 0.2f;
constexpr float HitAnimatorDelay = 0.15f;
/// Just enough to wake the limb, so that its joint notices that it can bear nothing.
constexpr Vec3 BreakingNudge{0.001f, 0, 0};

constexpr float BruisingSpeed = 10;
constexpr float StruckLimbRange = 5;

constexpr float BracedMuscles = 0.8f;
constexpr float ToppleFade = 0.1f;
constexpr float LimbShoveTime = 0.25f;
constexpr float BodyShoveTime = 0.175f;
constexpr float StunnedMuscles = 0.01f;
constexpr float StunTime = 0.8f;
constexpr float StunDelay = 0.1f;

Kelmora::VoxelObject* VoxelsBelow(const SceneObject* bone) {
    return bone ? bone->GetInTree<Kelmora::VoxelObject>() : nullptr;
}

}  // namespace

void RagdollDrag::HitToBody(const Transform& hitAimatorBone, const Vec3& inVector, float power, float duration) {
    RagdollLimb* limb = toDrag->LimbOf(hitAimatorBone);
    // A bone without a limb of its own has nothing to push, and the character stays up.
    if (!limb) return;
    toDrag->Interrupt();
    toDrag->SetAllKinematic(false);
    toDrag->FreeRagdoll(1, HitBlendTime);
    toDrag->SwitchAnimator(false, HitAnimatorDelay);
    // Only the direction of inVector counts; `power` alone sets the strength.
    toDrag->ImpactLimb(*limb, Normalized(inVector) * power, duration, ForceMode::Impulse);
}

void RagdollDrag::BrokeBone(const Transform& hitAimatorBone) {
    RagdollLimb* limb = toDrag->LimbOf(hitAimatorBone);
    // A limb without a joint has nothing to break, and one already broken is left alone.
    if (!limb || limb->broken || !limb->GetJoint()) return;
    limb->GetJoint()->SetBreakForce(0);
    limb->Body().AddForce(BreakingNudge, ForceMode::Acceleration);
    limb->broken = true;
}

void RagdollDrag::OnLimbCollisionEnter(RagdollLimb& limb, const Collision& collision) {
    if (Length(collision.relativeVelocity) > BruisingSpeed) BreakVoxels(limb, collision);
    if (KnocksDown(collision)) KnockDown(limb, Normalized(collision.relativeVelocity));
}

void RagdollDrag::BreakVoxels(const RagdollLimb& limb, const Collision& collision) {
    const auto* struck = collision.otherCollider.Get<Kelmora::VoxelCollider>();
    if (!struck) return;
    // Two places are damaged: the part nearest to the striking object, with a range taken from the
    // collision, and then the struck limb's own part, with a fixed range and the striker's scale.
    const Transform* nearest = toDrag->NearestAnimatorBone(collision.OtherObject().GetTransform().Position());
    if (Kelmora::VoxelObject* voxels = VoxelsBelow(nearest ? &nearest->Object() : nullptr)) {
        voxels->OnVoxelCollision(collision, 1, Kelmora::CollisionRange(collision));
    }
    // The limb and its body part are matched by name, so a bone named differently from its limb
    // takes no damage here.
    if (Kelmora::VoxelObject* voxels = VoxelsBelow(toDrag->Object().FindChild(limb.Object().Name()))) {
        voxels->OnVoxelCollision(collision, struck->collisionScale, StruckLimbRange);
    }
}

bool RagdollDrag::KnocksDown(const Collision& collision) const {
    // A body already down is not knocked down again, and a collider without a rigid body, such as
    // a fixed wall, has no mass to count.
    if (toDrag->IsFreeFalling() || !collision.otherBody) return false;
    // With the default thresholds, 100 of mass at speed 25 gives 2500 and passes 2000, while at
    // speed 15 it gives 1500 and does not.
    const float momentum = Length(collision.relativeVelocity) * collision.otherBody->Mass();
    return momentum > CollisionDeathThreshold && momentum > FallAtPower &&
           collision.otherCollider.Get<InteractiveCollider>();
}

void RagdollDrag::KnockDown(RagdollLimb& limb, const Vec3& direction) {
    AutoGetUp = false;
    toDrag->GetUp(1, BracedMuscles, 0);
    if (Animator* animator = toDrag->GetAnimator()) animator->CrossFade(CharacterAnimation::State::Fall, ToppleFade);

    const Vec3 shove = direction * ImpactPower;
    if (limb.index == 0) {
        // A kinematic body ignores forces, so limb 0 has to be released before the shove. It gets
        // this shove on top of the one that the struck limb receives below.
        limb.Body().SetKinematic(false);
        toDrag->ImpactLimb(limb, shove, LimbShoveTime, ForceMode::VelocityChange);
    }
    toDrag->SwitchFreeFall(true);
    // The whole body gets a push as an acceleration, the same for heavy and light limbs; the
    // struck limb then gets a change of velocity besides.
    toDrag->ImpactAll(shove, BodyShoveTime, ForceMode::Acceleration);
    toDrag->ImpactLimb(limb, shove, LimbShoveTime, ForceMode::VelocityChange);
    toDrag->FadeMuscles(StunnedMuscles, StunTime, StunDelay);
}

void RagdollDrag::CharatcerDeath() {
    // Death can be asked for more than once, by ActiveFire among others; the weapon is dropped and
    // the player released just the first time.
    if (!isAlive) return;
    // GameManager is needed only if the player is in this character, who must then be let out and
    // returned to first person.
    const Ref<GameManager> game = isControlling ? GameManager::Instance() : nullptr;
    if (game && game->characterThirdController->currentCharacter == this) {
        game->characterThirdController->RealseTarget();
        game->ActiveFps();
    }
    isAlive = false;
    AutoGetUp = false;
    m_tpsweaponeController->DropWp();
    toDrag->SwitchFreeFall(true);
    // As a fade of no length, so that the fade of a get-up that has just begun cannot undo it.
    toDrag->FadeRagdolledBlend(1, 0);
}

void RagdollDrag::ActiveFire() {
    // Sets the mark and reads the old one in a single step, so a second call adds no more flames.
    // A character that was already dead still burns, since only CharatcerDeath returns early.
    if (std::exchange(isFiring, true)) return;
    CharatcerDeath();
    for (VoxelCharacterPath* path : Object().GetAllInTree<VoxelCharacterPath>()) {
        fireTemplate.Instantiate({.position = Vec3(), .parent = &path->Object()});
        path->AutoDestruction();
    }
}

}  // namespace Rubbleyard
