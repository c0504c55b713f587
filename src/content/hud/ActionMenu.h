#pragma once

#include "game/sandbox/InteractiveMenu.h"

namespace Rubbleyard::Hud {

/// Lays `root` out as the container of the action menus, and gives it the menu of each kind.
void MakeActionMenu(SceneObject& root, InteractiveMenu& menu);

}  // namespace Rubbleyard::Hud
