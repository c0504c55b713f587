#pragma once

#include "content/maps/MapPlan.h"
#include "engine/render/Mesh.h"

namespace Rubbleyard {

/// The trees around a map.
std::vector<Block> Woods();

/// Meadows, woods and terraced hills out to the horizon, with a hole in the middle for a map's ground.
MeshPtr CountrysideMesh();

}  // namespace Rubbleyard
