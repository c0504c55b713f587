#pragma once

#include "game/player/UserControllerInterface.h"

namespace Rubbleyard {

/// The panel of a possessed character.
class ThirdPersonControllerInterface : public UserControllerInterface, public OnFootControls {
public:
    Ref<UiButton> exitButton;

    /// Back to first person, where the camera is.
    void Back();

    void OnStart() override;
};

}  // namespace Rubbleyard
