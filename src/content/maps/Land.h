#pragma once

#include <span>

#include "content/maps/MapPlan.h"

namespace Rubbleyard {

/// All of a map that never changes: the ground with its blocks, the boundary and the hills beyond it.
void CreateLand(const GroundPlan& ground, std::span<const Block> blocks);

}  // namespace Rubbleyard
