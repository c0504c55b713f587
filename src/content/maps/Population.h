#pragma once

#include "content/maps/MapPlan.h"

namespace Rubbleyard {

class LoadVoxelSceneHelper;

/// Gives a map its navigation surface, which is first baked when `buildUp` is done, its auto spawner and its loose
/// weapons.
void Populate(const MapPlaces& places, LoadVoxelSceneHelper& buildUp);

}  // namespace Rubbleyard
