#pragma once

#include "game/weapons/GunController.h"

namespace Rubbleyard {

/// The hit of a laser beam or of a thunder particle. It costs the player a fixed amount, and reaches an interactive
/// object only about every other time.
void StrikeWithEnergy(const GunController& gun, const Collider& collider, const Vec3& point, const Vec3& direction);

/// A roll above this passes a little less than half the time.
inline constexpr int EvenRoll = 50;

}  // namespace Rubbleyard
