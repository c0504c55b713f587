#pragma once

#include <span>
#include <vector>

#include "content/maps/MapPlan.h"
#include "game/sandbox/SpawnObject.h"
#include "game/vehicles/VoxelVehicle.h"

/// A vehicle's origin is on the ground, between its wheels.
namespace Rubbleyard::Vehicles {

Template<VoxelVehicle> Taxi();
Template<VoxelVehicle> Racer();
Template<VoxelVehicle> Tank();

std::vector<SpawnObject> CatalogueItems();
/// Puts a vehicle on each site.
void Park(std::span<const Site> sites);

}  // namespace Rubbleyard::Vehicles
