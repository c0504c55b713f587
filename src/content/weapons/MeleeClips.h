#pragma once

#include "engine/animation/AnimatorController.h"

/// How melee weapons move in the player's hand. Each controller moves its animator's own object.
namespace Rubbleyard::MeleeClips {

/// A blow from above, which lands a third of the way through.
SharedController Smash(float seconds);
/// A slanting cut through the middle of the view, which it crosses a third of the way through.
SharedController Slash(float seconds);
/// Held level and shaking, and pushed forward while it saws.
SharedController Saw();

}  // namespace Rubbleyard::MeleeClips
