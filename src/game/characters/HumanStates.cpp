/*
 * Runs a character's AI as states that replace one another through ChangeState. The free state
 * hands an auto-spawned character on to strolling, while chase and attack alternate as a target is
 * found and lost. In the strolling, chasing and attacking states an unarmed character sees to a
 * weapon first. Timers and flags belong to the state object, and each change makes a new object,
 * so they start afresh every time.
 */
#include "game/characters/HumanStates.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/characters/CharacterAiController.h"
#include "game/characters/CharacterAutoSpawner.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/weapons/WeaponController.h"

namespace Rubbleyard {
namespace {

constexpr float StrollingSpeed = 2;
constexpr float RunningSpeed = 10;
constexpr float ChaseTurnSpeed = 3600;
constexpr float AttackTurnSpeed = 1000000;

constexpr float RoamingRadius = 5;
constexpr float RoamingArrival = 0.5f;
constexpr float AttackArrival = 1;
constexpr Int2 StrollRestSeconds{2, 4};
constexpr Int2 ChaseRestSeconds{1, 9};

constexpr float WeaponCoursePeriod = 0.5f;
constexpr float RoamingPickupReach = 0.5f;
constexpr float AttackPickupReach = 1;

float WholeSecondsIn(const Int2& range) {
    return static_cast<float>(Random().Int(range.x, range.y));
}

Vec3 WayTo(const WeaponController& weapon, const CharacterAiController& controller) {
    return weapon.GetTransform().Position() - controller.GetTransform().Position();
}

}  // namespace

void HumanFreeState::EnterState(CharacterAiController& controller) {
    controller.agent->SetEnabled(false);
    controller.ragdollFilter->BattleOff();
    if (controller.isAutoSpawn) controller.ChangeState(std::make_shared<HumanAutoState>());
}

void HumanFreeState::ExitState(CharacterAiController& controller) {
    controller.agent->SetEnabled(true);
}

WeaponController* WeaponSeekingState::WantedWeapon(const CharacterAiController& controller) {
    return controller.tpsWpControler->currentWeapone ? nullptr : controller.FindWeaponeInrange();
}

bool WeaponSeekingState::HeadFor(CharacterAiController& controller, const WeaponController& weapon) {
    // Counts time only in frames with a weapon to go for. At 60 frames a second the course is
    // renewed about every 30 frames, and in between the agent keeps to the last one.
    deltaChange += Time::Delta();
    if (deltaChange <= WeaponCoursePeriod) return false;
    deltaChange = 0;
    controller.WalkTo(weapon.GetTransform().Position());
    return true;
}

bool RoamingState::FetchWeapon(CharacterAiController& controller) {
    WeaponController* weapon = WantedWeapon(controller);
    if (!weapon) return false;
    // HeadFor has to run first, as it keeps the timer. The distance is therefore tested only in
    // frames that renew the course, so a weapon already within reach can wait up to half a second.
    if (HeadFor(controller, *weapon) && Length(Horizontal(WayTo(*weapon, controller))) < RoamingPickupReach) {
        controller.tpsWpControler->AttachWeapone(weapon);
    }
    // True while still on the way as well, so that the caller does no roaming that would overwrite
    // the course to the weapon.
    return true;
}

bool RoamingState::HasRested(CharacterAiController& controller) {
    if (controller.agent->RemainingDistance() >= RoamingArrival) {
        // The AI's first tick stops the agent, and so does an attack. Left stopped, it would never arrive.
        controller.agent->SetStopped(false);
        return false;
    }
    // Rest is counted only near the point; the time spent walking there does not use it up.
    deltaChangeChaseTime += Time::Delta();
    if (deltaChangeChaseTime <= chaseChangePositionTime) return false;
    deltaChangeChaseTime = 0;
    return true;
}

void HumanAutoState::EnterState(CharacterAiController& controller) {
    controller.agent->SetEnabled(true);
    controller.agent->speed = StrollingSpeed;
    // The timer starts at 5 and ChoosePoint then lowers the limit to between 2 and 4, so the first
    // arrival already counts as rested and the next point follows without a pause.
    deltaChangeChaseTime = chaseChangePositionTime;
    ChoosePoint(controller);
}

void HumanAutoState::UpdateState(CharacterAiController& controller) {
    if (!controller.agent->IsOnMesh() || FetchWeapon(controller)) return;
    if (HasRested(controller)) ChoosePoint(controller);
}

void HumanAutoState::ExitState(CharacterAiController& controller) {
    // The speed stays with the agent, and neither chase nor attack sets it; without this line they
    // would go on at strolling pace.
    controller.agent->speed = RunningSpeed;
}

void HumanAutoState::ChoosePoint(CharacterAiController& controller) {
    const Ref<CharacterAutoSpawner> spawner = CharacterAutoSpawner::Instance();
    // With no points the old limit stays, and UpdateState tries again after each rest.
    if (!spawner || spawner->transforms.empty()) return;
    const Vec3 point = Random().Pick(spawner->transforms)->Position();
    controller.WalkTo(CharacterAiController::GetNearTargetPoint(point, RoamingRadius));
    chaseChangePositionTime = WholeSecondsIn(StrollRestSeconds);
}

void HumanChaseState::EnterState(CharacterAiController& controller) {
    controller.agent->SetEnabled(true);
    chaseChangePositionTime = WholeSecondsIn(ChaseRestSeconds);
    controller.agent->angularSpeed = ChaseTurnSpeed;
}

void HumanChaseState::UpdateState(CharacterAiController& controller) {
    // The order is the priority: nothing off the mesh, then a weapon, then a target, and roaming
    // last.
    if (!controller.agent->IsOnMesh() || FetchWeapon(controller)) return;
    if (controller.FindTarget()) {
        controller.ChangeState(std::make_shared<HumanAttackState>());
    } else if (HasRested(controller)) {
        controller.WalkTo(controller.RandomNavmeshLocation(RoamingRadius));
        chaseChangePositionTime = WholeSecondsIn(ChaseRestSeconds);
    }
}

void HumanAttackState::EnterState(CharacterAiController& controller) {
    controller.agent->angularSpeed = AttackTurnSpeed;
    // This only asks for a weapon. It reaches the hand after a delay, and until then WantedWeapon
    // may still send the character to one lying nearby.
    if (!controller.tpsWpControler->currentWeapone) controller.tpsWpControler->AttachDefaultWp();
}

void HumanAttackState::UpdateState(CharacterAiController& controller) {
    TPSWeaponeController& hand = *controller.tpsWpControler;
    if (WeaponController* weapon = WantedWeapon(controller)) {
        HeadFor(controller, *weapon);
        // Unlike RoamingState, this tests the reach in every frame, whether or not the course was
        // renewed.
        if (Length(WayTo(*weapon, controller)) < AttackPickupReach) hand.AttachWeapone(weapon);
        return;
    }

    // One round goes walk, arrive, attack, wait, walk. targetReached starts true with no wait
    // left, so the first frame with a target sets out at once. Within 1 of the point the attack
    // starts and lasts attackWaiting() seconds, during which the character keeps turning to the
    // target; then the attack ends and a new point is chosen.
    const Actor* target = controller.FindTarget();
    if (!target) {
        hand.SetUnAttack();
        controller.ChangeState(std::make_shared<HumanChaseState>());
    } else if (deltaAttackWaiting > 0) {
        deltaAttackWaiting -= Time::Delta();
        controller.SetRotation(target->GetTransform().Position());
    } else if (targetReached) {
        hand.SetUnAttack();
        targetReached = false;
        const Vec3 targetPosition = target->GetTransform().Position();
        controller.WalkTo(CharacterAiController::GetNearTargetPoint(targetPosition, controller.attackDistance()));
    } else if (controller.agent->RemainingDistance() < AttackArrival) {
        controller.agent->SetStopped(true);
        targetReached = true;
        deltaAttackWaiting = controller.attackWaiting();
        hand.SetAttack();
    }
}

void HumanAttackState::ExitState(CharacterAiController& controller) {
    // Covers the other ways out, such as the player taking over in mid-attack. After a lost target
    // the attack has already ended and this call changes nothing.
    controller.tpsWpControler->SetUnAttack();
}

}  // namespace Rubbleyard
