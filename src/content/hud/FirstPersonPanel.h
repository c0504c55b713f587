/*
 * Declares the template for the first-person player's on-screen controls.
 */
#pragma once

#include "engine/scene/Template.h"

namespace Rubbleyard::Hud {

Template<> FirstPersonPanel();

}  // namespace Rubbleyard::Hud
