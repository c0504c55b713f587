#pragma once

#include "engine/scene/Template.h"

namespace Rubbleyard {

/// Shows the host's toasts at the bottom of the screen, since a desktop has none of its own.
Template<> SystemToastTemplate();

}  // namespace Rubbleyard
