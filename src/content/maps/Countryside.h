#pragma once

#include "engine/render/Mesh.h"

namespace Rubbleyard {

/// Meadows, woods and terraced hills out to the horizon, with a hole in the middle for a map's ground.
MeshPtr CountrysideMesh();

}  // namespace Rubbleyard
