#pragma once

#include "game/weapons/explosives/ExplosiveController.h"

namespace Rubbleyard {

class LandMine final : public ExplosiveController {
public:
    /// For the template to bind to whatever senses a step.
    void OnTriggger() { exploisionController->DoExploision(); }

    void Active() override { exploisionController->DoExploision(); }
};

/// A marker that templates may carry.
class Landmine final : public Component {};

}  // namespace Rubbleyard
