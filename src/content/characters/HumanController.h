#pragma once

#include "engine/animation/AnimatorController.h"

namespace Rubbleyard {

/// The body layer's state for standing and going on foot, whose gait follows "Speed".
inline constexpr std::string_view OnFootState = "Move";

/// The animator controller of every character.
SharedController HumanController();

}  // namespace Rubbleyard
