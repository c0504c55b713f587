#pragma once

#include <vector>

#include "game/sandbox/SpawnObject.h"

/// The templates of the guns that fire projectiles.
namespace Rubbleyard::Guns {

Template<> Pistol();
Template<> Rifle();
Template<> BeltFedGun();
Template<> Minigun();
Template<> Shotgun();
Template<> SniperRifle();
Template<> PlasmaRifle();

/// All of them, for the catalogue.
std::vector<SpawnObject> Entries();

}  // namespace Rubbleyard::Guns
