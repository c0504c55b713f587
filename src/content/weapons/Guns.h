#pragma once

#include <vector>

#include "game/sandbox/SpawnObject.h"
#include "game/weapons/WeaponController.h"

/// The templates of the guns that fire projectiles. A copy that is given no position of its own appears at `home`.
namespace Rubbleyard::Guns {

Template<WeaponController> Pistol(const Vec3& home = {});
Template<WeaponController> Rifle(const Vec3& home = {});
Template<WeaponController> BeltFedGun(const Vec3& home = {});
Template<WeaponController> Minigun(const Vec3& home = {});
Template<WeaponController> Shotgun(const Vec3& home = {});
Template<WeaponController> SniperRifle(const Vec3& home = {});
Template<WeaponController> PlasmaRifle(const Vec3& home = {});

/// All of them, for the catalogue.
std::vector<SpawnObject> Entries();

}  // namespace Rubbleyard::Guns
