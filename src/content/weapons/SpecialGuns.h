#pragma once

#include <vector>

#include "game/sandbox/SpawnObject.h"

/// The templates of the guns that fire something other than bullets.
namespace Rubbleyard::SpecialGuns {

Template<> Launcher();
Template<> Thunder();
Template<> Laser();
Template<> Flamethrower();

/// All of them, for the catalogue.
std::vector<SpawnObject> Entries();

}  // namespace Rubbleyard::SpecialGuns
