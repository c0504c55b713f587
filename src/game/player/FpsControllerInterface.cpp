/*
 * Keeps the first-person buttons and health bar in step with the game. Clicks don't act on the rig
 * directly: a mode click goes to MainCanvas, and a scope click is sent out as SIGHT_CHANGED, which
 * FreeLookWeaponController answers by zooming.
 */
#include "game/player/FpsControllerInterface.h"

#include "game/core/ConstanceKeyword.h"
#include "game/core/EventData.h"
#include "game/core/ToastMessageLogger.h"
#include "game/player/MainCanvas.h"
#include "game/weapons/WeaponController.h"

namespace Rubbleyard {

namespace {

constexpr float HealthyAbove = 0.75f;
constexpr float WoundedAbove = 0.5f;
constexpr Color Healthy{0, 1, 1, 1};
constexpr Color Wounded{1, 0.92156863f, 0.015686275f, 1};
constexpr Color Dying{1, 0, 0, 1};

}  // namespace

void FpsControllerInterface::OnStart() {
    modeChangeButton->SetupButton([this] { ChangeModeClick(); });
    sightButton->SetupButton([this] { SightClick(); });
    EventBus::AddListener(ConstanceKeyword::FORCE_UNSIGHT, *this, &FpsControllerInterface::ForceUnSight);
}

void FpsControllerInterface::ChangeMode(ControllerType mode) {
    // Scope view ends before the buttons change, so it can't stay on in a mode that may not show
    // its button.
    ForceUnSight();
    currentMode = mode;
    const bool flying = mode == ControllerType::Sanbox;
    modeChangeButton->ShowSelected(flying);
    for (const auto& button : walkModeControlButtons) button->SetShown(!flying);
    for (const auto& button : flyModeControlButtons) button->SetShown(flying);
}

void FpsControllerInterface::ChangeModeClick() {
    const bool takingOff = currentMode == ControllerType::Fps;
    ToastMessageLogger::Instance()->LogMessage(takingOff ? "Flying" : "Walking");
    // currentMode is not touched here; it changes only when ChangeMode is called.
    MainCanvas::Instance()->ChangeFpsMode(takingOff ? ControllerType::Sanbox : ControllerType::Fps);
}

void FpsControllerInterface::UpdateHealth(float fraction) {
    healthFilled->SetFill(fraction);
    // The bounds are exclusive: 0.8 gives Healthy, exactly 0.75 gives Wounded, and exactly 0.5
    // already gives Dying.
    healthFilled->color = fraction > HealthyAbove ? Healthy : fraction > WoundedAbove ? Wounded : Dying;
}

void FpsControllerInterface::UpdateWeapone(const WeaponController* wp) {
    UserControllerInterface::UpdateWeapone(wp);
    if (!wp) {
        sightButton->Object().Hide();
    } else if (wp->attachCategories == WeaponController::AttachCategories::Ranged) {
        sightButton->Object().Show();
    }
}

void FpsControllerInterface::SightClick() {
    // The flag flips first, so the button and the listeners both get the new state.
    isSight = !isSight;
    sightButton->ShowSelected(isSight);
    EventBus::DispatchEvent(ConstanceKeyword::SIGHT_CHANGED, {.E_Bool = isSight});
}

void FpsControllerInterface::ForceUnSight() {
    // Going through the click, and only when the scope is on, makes the toggle land on off and
    // tells the listeners.
    if (isSight) SightClick();
}

void FpsControllerInterface::UnSight() {
    isSight = false;
    sightButton->SetUnSelected();
}

}  // namespace Rubbleyard
