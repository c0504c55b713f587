#pragma once

#include "game/player/UserControllerInterface.h"
#include "game/vehicles/VarduneTouchInput.h"

namespace Rubbleyard {

/// What the panels of the car and the tank share.
class DrivingControls {
public:
    Ref<VarduneTouchInput> ReverseButton;
    Ref<VarduneTouchInput> TurnLeftButton;
    Ref<VarduneTouchInput> TurnRightButton;
    Ref<VarduneTouchInput> ThrottleButton;
    Ref<VarduneTouchInput> HandbrakeButton;
    Event<> onExitControlClicked;
    Ref<UiButton> exitControlButton;
    Ref<UiText> speedText;

    void ExitControlClick() { onExitControlClicked.Raise(); }
};

class CarControllerInterface final : public UserControllerInterface, public DrivingControls {
public:
    void OnStart() override { exitControlButton->onClick.Add(*this, &DrivingControls::ExitControlClick); }
};

class TankControllerInterface final : public UserControllerInterface, public DrivingControls {
public:
    Ref<UiButton> shootButton;
    /// Fills as the cannon reloads.
    Ref<UiImage> countDownImg;
    /// Not read: the cannon follows the camera.
    Ref<Joystick> cannonJoystick;

    void OnStart() override { exitControlButton->onClick.Add(*this, &DrivingControls::ExitControlClick); }
};

}  // namespace Rubbleyard
