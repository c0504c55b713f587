#pragma once

#include "engine/scene/Template.h"
#include "game/weapons/WeaponController.h"

namespace Rubbleyard {

class RagdollDrag;

/// A character's right hand. It serves the AI and the possessing player alike.
class TPSWeaponeController : public Component, public IWeaponeHolder {
public:
    Ref<RagdollDrag> ragdoll;
    Ref<WeaponController> currentWeapone;
    Ref<Transform> rightHandtransormStable;
    Ref<Transform> rightHandtransormRanged;
    Ref<Transform> rightHandtransormExplosive;
    /// What the aim IK points at.
    Ref<Transform> armTransform;
    Template<WeaponController> defaultWeapone;

    bool IsAttacking() const { return isAttack; }

    /// Takes a weapon in place of the one held. A missing one, or one that is already held, is refused.
    void AttachWeapone(Ref<WeaponController> newWpController);
    /// Makes a default weapon now, and takes it two seconds later.
    void AttachDefaultWp();
    void DropWp();
    /// Ends the attack and forgets the weapon.
    void WeaponeClear() override;

    /// Starts an attack, which reaches the weapon after its preparing time. It may be called every frame.
    void SetAttack();
    void SetUnAttack();

    // What the events of the character's clips call.
    void OnPreparingCompleted();
    void AttackStart();
    void AttackEnd();
    void AttackTrigger();
    void SetAttackLoop();
    void SetAttackUnLoop();
    void SetHold();
    void SetUnHold();

    /// Reloads when the held gun reports exactly 0.
    void OnArmorUpdated(int currentValue);

    void OnStart() override;
    void OnUpdate() override;

private:
    ColliderList OwnColliders() const;
    void ShowStance();
    Routine Reload();

    bool isAttack = false;
    bool onPreparing = false;
    float deltaPreparing = 0;
    /// No attack starts while this runs down after a `Hold` attack.
    float holdAttackCountdown = 0;
    RoutineHandle reloading;
};

}  // namespace Rubbleyard
