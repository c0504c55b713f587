/*
 * Runs a character's current AI state once per late update and answers the states' questions about
 * targets, weapons and places to go. Tick updates the state and passes the agent's speed on to the
 * body, after which YieldAgent suspends or resumes the agent to suit the body. Initialize has to
 * run before all this, as it fills the references that the other methods use. Both searches offer
 * their objects to a Nearest, which keeps the closest one that qualifies.
 */
#include "game/characters/CharacterAiController.h"

#include <limits>

#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "game/characters/HumanStates.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/GameManager.h"
#include "game/core/Layers.h"
#include "game/player/CameraFreelookController.h"
#include "game/sandbox/SpawnObjectManager.h"
#include "game/weapons/melee/MeleeWeaponeController.h"

namespace Rubbleyard {
namespace {

// Initialize draws the team at random, and so wide a range makes it very unlikely that two AIs
// share one.
constexpr int TeamCount = 999999999;
constexpr float UnarmedWait = 1;
constexpr float FollowThrough = 0.25f;
constexpr float UnarmedDistance = 2;
constexpr float RangedDistance = 10;
/// No part of a weapon is further than this from its origin.
constexpr float LongestWeapon = 2;

/// Keeps the nearest of the candidates that it is offered; of equally near ones, the first.
template <class T>
class Nearest {
public:
    explicit Nearest(const Vec3& origin) : from(origin) {}

    /// `candidateOf` gives the object's candidate or null, and is spared when the object is too far away to matter.
    template <class CandidateOf>
    void Offer(SceneObject& object, CandidateOf candidateOf) {
        // Squared distances are enough, since only their order matters. The limit shrinks only
        // when a candidate is found, so a near object without one does not shut out a farther one
        // that has it.
        const float distance = DistanceSquared(from, object.GetTransform().Position());
        if (T* candidate = distance < least ? candidateOf(object) : nullptr) {
            best = candidate;
            least = distance;
        }
    }

    T* Best() const { return best; }

private:
    Vec3 from;
    float least = std::numeric_limits<float>::infinity();
    T* best = nullptr;
};

// The first test spares the walk through the weapon's tree: with a radius of 10, an origin more
// than 12 away is out at once. After that a single running collider whose bounds come within the
// radius is enough; a weapon without running colliders does not count.
bool ReachesInto(const SceneObject& weapon, const Vec3& center, float radius) {
    if (Distance(weapon.GetTransform().Position(), center) > radius + LongestWeapon) return false;
    return std::ranges::any_of(weapon.GetAllInTree<Collider>(), [&](const Collider* collider) {
        return collider->IsRunning() && Distance(collider->WorldBounds().ClosestPoint(center), center) <= radius;
    });
}

}  // namespace

// Also false before Initialize has set the ragdoll.
bool CharacterAiController::isAlive() const {
    return ragdollFilter && ragdollFilter->isAlive;
}

void CharacterAiController::Initialize() {
    ragdollFilter = Require<RagdollDrag>();
    agent = Require<NavigationAgent>();
    tpsWpControler = Require<TPSWeaponeController>();
    TeamIndex = Random().Int(0, TeamCount - 1);
    EventBus::AddListener(GameManager::BATTLE_CHANGE, *this, &CharacterAiController::BattleChange);
}

void CharacterAiController::OnDestroy() {
    EventBus::RemoveListener(GameManager::BATTLE_CHANGE, *this, &CharacterAiController::BattleChange);
}

// Needs a state, not null. The agent is settled first, so that both states find it matching the
// body. The new state is current before it is entered, so its EnterState may change the state
// again; the parameter keeps it alive until that call returns.
void CharacterAiController::ChangeState(std::shared_ptr<AIState> newState) {
    YieldAgent();
    if (currentState) currentState->ExitState(*this);
    currentState = newState;
    newState->EnterState(*this);
}

void CharacterAiController::OnLateUpdate() {
    Tick();
    // Runs even when Tick returns early, and after any change that the state's update made to the
    // body.
    YieldAgent();
    // Or one that gets up too far from the mesh would run on the spot.
    if (!agent->IsOnMesh() && !ragdollFilter->isControlling) ragdollFilter->SetCharacterMovingSpeed(0);
}

void CharacterAiController::Tick() {
    // This copy keeps the state alive if its own update replaces it through ChangeState.
    const std::shared_ptr<AIState> running = currentState;
    // The cast also yields null when there is no state, so that case needs the mesh too. Only a
    // HumanFreeState goes on without it.
    if (!dynamic_cast<HumanFreeState*>(running.get())) {
        if (!agent->IsOnMesh()) return;
        LockAgent();
    }
    // While this holds, the state gets no update and the check for death below waits for a later
    // frame.
    if (ragdollFilter->isReady()) return;

    if (running) {
        running->UpdateState(*this);
        if (agent->IsEnabled()) ragdollFilter->SetCharacterMovingSpeed(Length(agent->Velocity()));
    }
    // Comes after the update, so the state can still act once for a character that has just died.
    if (!ragdollFilter->isAlive) {
        agent->Remove();
        Remove();
    }
}

void CharacterAiController::LockAgent() {
    if (ragdollFilter->isReady()) {
        if (agentLock) agent->SetStopped(lastAgentStopped);
        lastAgentStopped = agent->IsStopped();
    } else if (!std::exchange(agentLock, true)) {
        agent->SetStopped(true);
    }
}

// Works the condition out anew at each call, so the same call also brings the agent back once the
// character stands and acts by itself.
void CharacterAiController::YieldAgent() {
    agent->SetSuspended(ragdollFilter->isControlling || !ragdollFilter->IsOnItsFeet());
}

// A weapon with an attack of 0.5 and a preparation of 0.3 gives 0.5 + 0.3 + 0.25 = 1.05; empty
// hands give 1.
float CharacterAiController::attackWaiting() const {
    const WeaponController* weapon = tpsWpControler->currentWeapone.Get();
    return weapon ? weapon->attackDuration + weapon->tpsPreparingTime + FollowThrough : UnarmedWait;
}

float CharacterAiController::attackDistance() const {
    const WeaponController* weapon = tpsWpControler->currentWeapone.Get();
    if (!weapon) return UnarmedDistance;
    // A weapon of the Stable category counts as melee and must have a MeleeWeaponeController
    // beside it, which sets the distance. Others use the fixed ranged one.
    const bool isMelee = weapon->attachCategories == WeaponController::AttachCategories::Stable;
    return isMelee ? weapon->Require<MeleeWeaponeController>().attackDistance : RangedDistance;
}

Actor* CharacterAiController::FindTarget() const {
    const auto asEnemy = [this](SceneObject& object) {
        Actor* actor = object.Get<Actor>();
        return actor && actor != this && actor->TeamIndex != TeamIndex && actor->isAlive() ? actor : nullptr;
    };
    Nearest<Actor> nearest(GetTransform().Position());
    for (const Ref<SceneObject>& character : SpawnObjectManager::Instance()->SpawnedCharacters) {
        // An entry's object may be gone by now, so the reference is tested before its tag is read.
        if (character && character->HasTag(Tags::Character)) nearest.Offer(*character, asEnemy);
    }
    // Offered last, so at an equal distance a spawned character is preferred.
    if (CameraFreelookController::Exists()) nearest.Offer(CameraFreelookController::Instance()->Object(), asEnemy);
    return nearest.Best();
}

WeaponController* CharacterAiController::FindWeaponeInrange() const {
    const Vec3 position = GetTransform().Position();
    const auto asLooseWeapon = [&](SceneObject& root) -> WeaponController* {
        // Reach is judged by colliders but nearness by origin, so a weapon whose origin is 11 away
        // can still qualify at a radius of 10 if one of its colliders comes close enough.
        if (!ReachesInto(root, position, enemyDetectDistace) || !root.Get<IBotPickup>()) return nullptr;
        auto& weapon = root.Require<WeaponController>();
        return weapon.holder ? nullptr : &weapon;
    };
    // Every unarmed AI asks every frame, and reading the roots' tags is far cheaper than a physics query this wide.
    Nearest<WeaponController> nearest(position);
    for (SceneObject* root : RootObjects()) {
        if (root->HasTag(Tags::Weapone)) nearest.Offer(*root, asLooseWeapon);
    }
    return nearest.Best();
}

Vec3 CharacterAiController::GetNearTargetPoint(const Vec3& targetPos, float radius) {
    return Navigation::NearestPoint(targetPos + Random().InsideUnitSphere() * radius, radius).value_or(Vec3());
}

Vec3 CharacterAiController::RandomNavmeshLocation(float radius) const {
    return GetNearTargetPoint(GetTransform().Position(), radius);
}

bool CharacterAiController::IsValidDestinatin(const Vec3& pos) const {
    return Navigation::FindPath(GetTransform().Position(), pos).isComplete;
}

void CharacterAiController::WalkTo(const Vec3& destination) {
    // LockAgent may have left the agent stopped, so the stop is lifted along with the new
    // destination.
    agent->SetStopped(false);
    agent->SetDestination(destination);
}

void CharacterAiController::SetRotation(const Vec3& targetLook) {
    GetTransform().LookAlong(Horizontal(targetLook - GetTransform().Position()));
}

}  // namespace Rubbleyard
