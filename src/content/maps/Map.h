#pragma once

#include "content/maps/MapPlan.h"

namespace Rubbleyard {

namespace Kelmora {
class VoxelObject;
}

/// Stands a piece on its site.
Kelmora::VoxelObject& Place(const Piece& piece);

/// Makes the play scene of a map: its land, its pieces behind their progress screen, and the player.
void BuildMap(const MapPlan& plan);

}  // namespace Rubbleyard
