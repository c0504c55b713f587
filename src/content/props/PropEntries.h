#pragma once

#include <vector>

#include "game/sandbox/SpawnObject.h"

namespace Rubbleyard::Props {

/// The props and the animals, for the catalogue.
std::vector<SpawnObject> Entries();

}  // namespace Rubbleyard::Props
