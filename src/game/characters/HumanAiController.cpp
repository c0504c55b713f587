/*
 * Chooses the AI state from battle mode at the start, on a battle change and when the player lets
 * go, and puts the character in the free state when the player takes it.
 */
#include "game/characters/HumanAiController.h"

#include "game/characters/HumanStates.h"
#include "game/characters/RagdollDrag.h"
#include "game/core/GameManager.h"

namespace Rubbleyard {

void HumanAiController::Initialize() {
    CharacterAiController::Initialize();
    FollowBattleMode(GameManager::Instance()->isBattle);
}

void HumanAiController::TakeControl() {
    ChangeState(std::make_shared<HumanFreeState>());
}

void HumanAiController::RealseControl() {
    FollowBattleMode(GameManager::Instance()->isBattle);
}

void HumanAiController::BattleChange(const EventData& e) {
    // Skipped while the player is in control; RealseControl reads the mode afresh.
    if (!ragdollFilter->isControlling) FollowBattleMode(e.E_Bool);
}

void HumanAiController::FollowBattleMode(bool isBattle) {
    if (isBattle) {
        ChangeState(std::make_shared<HumanChaseState>());
    } else {
        ChangeState(std::make_shared<HumanFreeState>());
    }
}

}  // namespace Rubbleyard
