#pragma once

#include "game/sandbox/SpawnPanel.h"

namespace Rubbleyard::Hud {

/// Lays `root` out as the spawn panel, filled with the catalogue. It hangs over the sky, so that the ground where
/// things are placed stays in view.
void MakeSpawnDrawer(SceneObject& root, SpawnPanel& panel);

}  // namespace Rubbleyard::Hud
