#pragma once

#include "game/sandbox/SpawnObjectManager.h"

namespace Rubbleyard::Hud {

/// Makes the first-run guide, which leads through the manager's panel, and the drag tutorial that follows it.
/// Returns the guide, hidden.
SceneObject& CreateGuide(SpawnObjectManager& spawner);

}  // namespace Rubbleyard::Hud
