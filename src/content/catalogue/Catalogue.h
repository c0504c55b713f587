#pragma once

#include <vector>

#include "game/sandbox/SpawnObject.h"

namespace Rubbleyard {

/// Everything that the player can spawn, in the order of the spawn panel, which has room for twelve in a category.
std::vector<SpawnObject> Catalogue();

}  // namespace Rubbleyard
