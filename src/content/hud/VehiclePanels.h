/*
 * Declares the templates of the car and tank control panels.
 */
#pragma once

#include "engine/scene/Template.h"

namespace Rubbleyard::Hud {

Template<> CarPanel();
Template<> TankPanel();

}  // namespace Rubbleyard::Hud
