#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "game/characters/AIState.h"
#include "game/characters/Actor.h"
#include "game/core/EventData.h"

namespace Rubbleyard {

class NavigationAgent;
class RagdollDrag;
class TPSWeaponeController;
class WeaponController;

/// Runs a character's AI state and searches the scene for it. Sits beside the character's `RagdollDrag`, weapon holder
/// and navigation agent. Every AI is on a team of its own.
class CharacterAiController : public Actor {
public:
    /// The character belongs to the auto spawner, and wanders when it has nothing else to do.
    bool isAutoSpawn = false;
    std::shared_ptr<AIState> currentState;
    Ref<NavigationAgent> agent;
    /// How far away it notices a weapon.
    float enemyDetectDistace = 10;
    Ref<RagdollDrag> ragdollFilter;
    Ref<TPSWeaponeController> tpsWpControler;

    bool isAlive() const override;
    /// The player takes the character over, or leaves it.
    virtual void TakeControl() {}
    virtual void RealseControl() {}
    /// `E_Bool` says whether battle mode is now on.
    virtual void BattleChange(const EventData& /*e*/) {}
    virtual void Initialize();
    virtual void DanceAnimation(const SharedClip& /*clip*/) {}
    virtual void AttackStart() {}
    virtual void AttackStop() {}

    void OnStart() override { Initialize(); }
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// May be called by the state that it replaces, which lives until its own call returns.
    void ChangeState(std::shared_ptr<AIState> newState);

    /// Seconds that one attack with the held weapon takes.
    float attackWaiting() const;
    /// How near to its target the character goes to attack with the held weapon.
    float attackDistance() const;

    /// The nearest living actor of another team, however far; null when there is none.
    Actor* FindTarget() const;
    /// The nearest loose weapon within `enemyDetectDistace` that an AI can use; null when there is none.
    WeaponController* FindWeaponeInrange() const;

    /// A random point of the navigation mesh around `targetPos`; the world's origin when there is none.
    static Vec3 GetNearTargetPoint(const Vec3& targetPos, float radius);
    Vec3 RandomNavmeshLocation(float radius) const;
    /// There is a way all the way to `pos`.
    bool IsValidDestinatin(const Vec3& pos) const;
    /// Releases the agent and sends it off.
    void WalkTo(const Vec3& destination);
    /// Faces a point, staying upright.
    void SetRotation(const Vec3& targetLook);

private:
    void Tick();
    void LockAgent();
    /// Takes the agent off the mesh while the body is down or the player's, so that it cannot drag the character along.
    void YieldAgent();

    bool lastAgentStopped = false;
    bool agentLock = false;
};

}  // namespace Rubbleyard
