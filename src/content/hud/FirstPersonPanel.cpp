/*
 * Builds the touch and keyboard controls of the first-person player as one template. The
 * FpsControllerInterface on the root is created first, because the later steps store their buttons
 * and the health bar in it. Walking and flying buttons go into separate lists, so that each set
 * can be handled as a whole.
 */
#include "content/hud/FirstPersonPanel.h"

#include "content/hud/PanelParts.h"
#include "content/ui/GameButtons.h"
#include "content/ui/Icons.h"
#include "game/player/FpsControllerInterface.h"

namespace Rubbleyard::Hud {

namespace {

// Returns the bar and not the plate, as the bar is what shows the health. The bar starts at 38,
// clear of the heart, which ends at 31 (9 + 22).
UiImage& AddHealthBar(SceneObject& root) {
    const UiBox box = UiBox::Inside(Anchor::Bottom, {0, Theme::Margin}, {280, 32});
    SceneObject& plate = Ui::AddImage(root, "Health", box, Ui::RoundFace(Ui::ButtonLook::Glass)).Object();
    Ui::AddImage(plate, "Heart", UiBox::Inside(Anchor::Left, {9, 0}, Vec2(22)), Icons::Heart, Theme::Danger);
    return Ui::AddProgressBar(plate, "Bar", UiBox::Fill(38, 9, 12, 9));
}

void AddFlightButtons(FpsControllerInterface& panel) {
    SceneObject& root = panel.Object();
    UiButton& up = Ui::AddIconButton(root, "Up", ThumbSpot({-84, 84}, 108),
                                     {.icon = Icons::Up, .text = "Up", .keys = {Key::Space}, .silent = true});
    UiButton& down = Ui::AddIconButton(root, "Down", ThumbSpot({-190, 50}, 76),
                                       {.icon = Icons::Down, .text = "Down", .keys = {Key::Shift}, .silent = true});
    // Climbing and sinking last while a button is held, so press and release are both bound.
    Ui::BindHold(up, panel, &FlightControls::UpPress, &FlightControls::UpRelease);
    Ui::BindHold(down, panel, &FlightControls::DownPress, &FlightControls::DownRelease);
    panel.flyModeControlButtons = {up.Object(), down.Object()};
    // Kept out of the list above, so that whatever is done to the flight buttons leaves the mode
    // switch alone.
    panel.modeChangeButton = Ui::MakeSelectable(Ui::AddIconButton(
        root, "Fly", TopSpot(Anchor::TopRight, 2), {.icon = Icons::Fly, .text = "Fly", .keys = {Key::V}}));
}

}  // namespace

Template<> FirstPersonPanel() {
    return {"FirstPersonPanel", [](SceneObject& root) {
                auto& panel = root.Add<FpsControllerInterface>();
                panel.walkModeControlButtons = {AddOnFootControls(panel, panel)};
                panel.healthFilled = AddHealthBar(root);
                panel.sightButton =
                    Ui::MakeSelectable(Ui::AddIconButton(root, "Scope", ThumbSpot({-80, 216}, 88),
                                                         {.icon = Icons::Scope, .text = "Scope", .keys = {Key::Q}}));
                AddFlightButtons(panel);
            }};
}

}  // namespace Rubbleyard::Hud
