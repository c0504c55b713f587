#pragma once

#include <vector>

#include "game/player/ControllerType.h"
#include "game/player/UserControllerInterface.h"
#include "game/shell/UISelectedButtton.h"

namespace Rubbleyard {

/// The first-person panel: adds the health bar, the scope and the switch between walking and flying.
class FpsControllerInterface : public UserControllerInterface, public OnFootControls, public FlightControls {
public:
    Ref<UiImage> healthFilled;
    Ref<UISelectedButtton> modeChangeButton;
    ControllerType currentMode = ControllerType::Fps;
    std::vector<Ref<SceneObject>> flyModeControlButtons;
    std::vector<Ref<SceneObject>> walkModeControlButtons;
    bool isSight = false;
    Ref<UISelectedButtton> sightButton;

    /// Leaves scope view and shows the buttons of the mode.
    void ChangeMode(ControllerType mode);
    void UpdateHealth(float fraction);
    void UpdateWeapone(const WeaponController* wp) override;

    /// Leaves scope view, if it is on, and announces that.
    void ForceUnSight();
    /// Resets the scope button without a word to anyone.
    void UnSight();

    void OnStart() override;

private:
    void ChangeModeClick();
    void SightClick();
};

}  // namespace Rubbleyard
