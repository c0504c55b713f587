#pragma once

#include "game/weapons/WeaponController.h"

namespace Rubbleyard {

/// Hands a weapon to whichever body the player controls. False when there is none that could hold it, as in a vehicle,
/// or when someone else has the weapon.
bool GiveWeapon(WeaponController& weapon);

}  // namespace Rubbleyard
