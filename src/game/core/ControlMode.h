#pragma once

#include <cstdint>

namespace Rubbleyard {

/// What the player controls, and for a weapon, how it is being used.
enum class ControlMode : std::int32_t { FPS, TPS, Car, None };

}  // namespace Rubbleyard
