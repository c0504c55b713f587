#pragma once

namespace Rubbleyard {

class CharacterAiController;

/// What an AI is doing for the time being. Every change of state makes a new one.
class AIState {
public:
    virtual ~AIState() = default;

    virtual void EnterState(CharacterAiController& /*controller*/) {}
    virtual void UpdateState(CharacterAiController& /*controller*/) {}
    virtual void ExitState(CharacterAiController& /*controller*/) {}
};

}  // namespace Rubbleyard
