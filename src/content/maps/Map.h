#pragma once

#include "content/maps/MapPlan.h"

namespace Rubbleyard {

/// Makes the play scene of a map: its land, its pieces behind their progress screen, and the player.
void BuildMap(const MapPlan& plan);

}  // namespace Rubbleyard
