#pragma once

#include <vector>

#include "game/characters/RagdollDrag.h"
#include "game/sandbox/SpawnObject.h"

namespace Rubbleyard::Characters {

/// One template for each look. A character's origin is between its feet.
std::vector<Template<RagdollDrag>> All();

std::vector<SpawnObject> CatalogueItems();

}  // namespace Rubbleyard::Characters
