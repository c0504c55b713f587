#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "game/weapons/Attack.h"
#include "game/weapons/WeaponController.h"

namespace Rubbleyard {

class AttackDetector;

/// A weapon that hits what it touches. In first person a short ray from the camera finds the hit; in a character's hand
/// and under a finger, the weapon's own triggers do.
class MeleeWeaponeController : public WeaponController {
public:
    /// The state of the first-person animator that a swing plays.
    static constexpr std::string_view SwingState = "attack";

    /// Optional.
    Ref<AttackDetector> attackDetector;
    /// Runs only in the first-person hand. It sits on a child that rests at the weapon's origin.
    Ref<Animator> m_animator;
    AudioClip attackSoundClip;
    /// The length of the first-person ray, and how close an AI gets before it attacks.
    float attackDistance = 1;
    /// What the weapon's triggers hit.
    LayerMask attackMask;
    /// What the first-person ray hits.
    LayerMask fpsHitMask;
    float destructionStrength = 0;
    float hitDuration = 0;
    float attackForce = 0;
    /// By material level. Each has to end itself.
    std::array<Template<>, MaterialLevelCount> hitImpacts;
    /// The mark that a first-person blow leaves on something too tough for it.
    Template<> stayImpact;

    void TpsAttackStart() override;
    void TpsAttackEnd() override;
    void ApplyFps() override;
    void AppyTps() override;
    void Release() override;

    /// One first-person swing, which lands a moment later even if the weapon has left the hand by then.
    virtual void Attack();
    virtual void FpsCheckHit();
    virtual void CreatImpactVfx(MaterialLevel mat, const Vec3& spawnPos, const Vec3& normal);

    /// A hit by one of the weapon's triggers.
    void OnObjectCut(const Collider& hitCollider, const Vec3& point, const Vec3& normal);
    /// `OnObjectCut` with the point of `other` that is nearest to `edge`, if `other` is on a layer of `attackMask`.
    void CutWith(const Transform& edge, const Collider& other);

protected:
    Rubbleyard::Attack Blow() const;
    /// Hits what is in front of the camera, without a sound.
    void StrikeAhead();
    /// For each frame of a weapon that swings again and again while the player holds the button.
    void KeepSwinging();

private:
    void EnableDetector(bool enabled);

    float deltaAttackDuration = 0;
};

/// On a trigger of a melee weapon, tagged as one. What enters it during an attack is hit.
class AttackDetector final : public Component {
public:
    Ref<MeleeWeaponeController> controller;
    bool isActive = false;

    void OnTriggerEnter(Collider& other) override {
        if (isActive) controller->CutWith(GetTransform(), other);
    }
};

}  // namespace Rubbleyard
