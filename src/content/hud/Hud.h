#pragma once

#include "game/sandbox/InteractionManager.h"
#include "game/sandbox/SpawnObjectManager.h"

namespace Rubbleyard::Hud {

/// The resource names of the activity forms of the spawn panel and the action menu.
inline constexpr std::string_view SpawnActivity = "ObjectSelectPanel";
inline constexpr std::string_view MenuActivity = "InteractiveMenuPanel";

/// Makes the HUD of a play scene, and gives the two managers their panels and buttons.
void Create(SpawnObjectManager& spawner, InteractionManager& interactions);

}  // namespace Rubbleyard::Hud
