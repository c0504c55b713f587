/*
 * A melee weapon that adds only repeated first-person swings to its base.
 */
#pragma once

#include "game/weapons/melee/MeleeWeaponeController.h"

namespace Rubbleyard {

class DefaultHammer final : public MeleeWeaponeController, public IBotPickup {
public:
    void OnUpdate() override { KeepSwinging(); }
};

}  // namespace Rubbleyard
