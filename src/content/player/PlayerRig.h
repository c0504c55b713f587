#pragma once

#include "game/core/GameManager.h"

namespace Rubbleyard {

/// Makes the first-person rig, turned by `yaw`, and hands it to the game manager.
CameraFreelookController& CreatePlayerRig(GameManager& game, float yaw);

}  // namespace Rubbleyard
