#pragma once

#include <cstdint>

namespace Rubbleyard {

/// How the first-person rig moves: `Sanbox` flies and `Fps` walks.
enum class ControllerType : std::int32_t { Sanbox, Fps };

}  // namespace Rubbleyard
