#pragma once

#include "game/characters/CharacterAiController.h"

namespace Rubbleyard {

/// The AI of every character: it fights in battle mode, unless the player has taken the character over.
class HumanAiController : public CharacterAiController {
public:
    void TakeControl() override;
    void RealseControl() override;
    void BattleChange(const EventData& e) override;
    void Initialize() override;

private:
    void FollowBattleMode(bool isBattle);
};

}  // namespace Rubbleyard
