#pragma once

#include "game/characters/AIState.h"

namespace Rubbleyard {

class WeaponController;

/// Stands idle with its agent off. An auto-spawned character goes straight on to wandering.
class HumanFreeState : public AIState {
public:
    void EnterState(CharacterAiController& controller) override;
    void ExitState(CharacterAiController& controller) override;
};

/// Base of the states in which an unarmed character goes for the nearest weapon before anything else.
class WeaponSeekingState : public AIState {
protected:
    /// The weapon to go for, or null when the character has one or none is near.
    static WeaponController* WantedWeapon(const CharacterAiController& controller);
    /// Sends the agent to where the weapon lies now, twice a second; true in the frames in which it does.
    bool HeadFor(CharacterAiController& controller, const WeaponController& weapon);

private:
    float deltaChange = 0;
};

/// Base of the states that walk from point to point and rest at each.
class RoamingState : public WeaponSeekingState {
protected:
    /// Goes for a weapon and takes it on arrival; false when there is none to go for.
    bool FetchWeapon(CharacterAiController& controller);
    /// Walks on, or rests; true when it is time for the next point.
    bool HasRested(CharacterAiController& controller);

    float chaseChangePositionTime = 5;
    float deltaChangeChaseTime = 0;
};

/// Strolls between the auto spawner's points.
class HumanAutoState : public RoamingState {
public:
    void EnterState(CharacterAiController& controller) override;
    void UpdateState(CharacterAiController& controller) override;
    void ExitState(CharacterAiController& controller) override;

private:
    void ChoosePoint(CharacterAiController& controller);
};

/// In battle mode, roams nearby until there is someone to attack.
class HumanChaseState : public RoamingState {
public:
    void EnterState(CharacterAiController& controller) override;
    void UpdateState(CharacterAiController& controller) override;
};

/// Goes to a point near its target, attacks from there for a while, and goes to another.
class HumanAttackState : public WeaponSeekingState {
public:
    void EnterState(CharacterAiController& controller) override;
    void UpdateState(CharacterAiController& controller) override;
    void ExitState(CharacterAiController& controller) override;

private:
    bool targetReached = true;
    float deltaAttackWaiting = 0;
};

}  // namespace Rubbleyard
