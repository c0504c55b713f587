#pragma once

#include <string_view>

#include "game/core/ControlMode.h"
#include "game/core/Singleton.h"

namespace Rubbleyard {

/// The hub of a play scene.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr std::string_view BATTLE_CHANGE = "BATTLE_CHANGE";

    bool isBattle = false;
    /// From the speed of a collision to the range within which it breaks voxels.
    float relativeScale = 0.25f;
    ControlMode controlMode = ControlMode::FPS;
};

}  // namespace Rubbleyard
