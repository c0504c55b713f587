#pragma once

#include "engine/animation/AnimatorController.h"

namespace Rubbleyard {

/// The animator controller of every character.
SharedController HumanController();

}  // namespace Rubbleyard
