#pragma once

#include <vector>

#include "game/sandbox/SpawnObject.h"

/// The templates of the explosives.
namespace Rubbleyard::Explosives {

Template<> Grenade();
Template<> TimedCharge();
Template<> Mine();
/// It survives being set down, but not a fall of a few metres.
Template<> Bomb();
/// It goes off when it is shot, struck, rammed, dropped from a height or caught in a blast.
Template<> Barrel();

/// All of them, for the catalogue.
std::vector<SpawnObject> Entries();

}  // namespace Rubbleyard::Explosives
