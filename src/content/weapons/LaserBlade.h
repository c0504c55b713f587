#pragma once

#include "game/blade/LaserSword.h"

namespace Rubbleyard {

inline constexpr float LaserBladeLength = 1.15f;

/// Adds a blade that points along +z from the "Emitter" mark of the saber's model, whose pivot is `hilt`'s origin.
Tavrensk::LaserSword& AddLaserBlade(SceneObject& hilt, const Color& color);

}  // namespace Rubbleyard
