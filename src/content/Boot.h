#pragma once

#include <functional>

#include "content/scenes/Scenes.h"

namespace Rubbleyard {

/// Starts the game in the current world: registers the scenes and resources, makes what outlives every scene, and
/// loads the first. The display's size and the data folder are given to the world beforehand.
void BootGame(int firstScene = Scenes::Splash);

/// The same, but the game starts in a further scene, which `build` makes.
void BootGame(std::function<void()> build);

}  // namespace Rubbleyard
