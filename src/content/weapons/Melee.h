/*
 * Declares the templates of the melee weapons and a list of them for the catalogue.
 */
#pragma once

#include <vector>

#include "game/sandbox/SpawnObject.h"

namespace Rubbleyard::Melee {

Template<> Hammer();
Template<> Saw();
Template<> LightSaber();
Template<> StormHammer();

std::vector<SpawnObject> Entries();

}  // namespace Rubbleyard::Melee
