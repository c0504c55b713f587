#pragma once

#include "engine/ui/views/View.h"

namespace Rubbleyard {

/// Offers a dead player a respawn for a rewarded advertisement, or the way home.
class PlayerDeathScreen final : public ScreenView {
public:
    void Respawn();
    void Quit();
    void CloseScreen();

private:
    void OnRewardResult(bool earned);
};

}  // namespace Rubbleyard
