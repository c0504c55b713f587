#pragma once

#include "engine/host/Window.h"

namespace Rubbleyard {

/// Runs the current world in the window, in real time, until the player quits. The window must outlive the world.
void RunMainLoop(Window& window);

}  // namespace Rubbleyard
