#pragma once

#include "game/shell/Loading.h"

namespace Rubbleyard {

/// Hands the game on from the splash to the home menu.
class SplashScene final : public Component {
public:
    void LoadConfigDone() { Loading::Instance()->LoadScene(SceneIndex::Home); }
};

}  // namespace Rubbleyard
