/*
 * Builds the control panels for driving a car and a tank. Each template puts its controller
 * component on the root and passes it to AddDrivingControls, which creates the widgets and stores
 * them in the component's fields; the tank then gets its cannon controls on top of the same
 * layout. Steering and pedals go through AddDrivingButton, which pairs a button with a
 * VarduneTouchInput that receives its presses and releases, and it is this input that the controls
 * keep.
 */
#include "content/hud/VehiclePanels.h"

#include "content/hud/PanelParts.h"
#include "content/ui/GameButtons.h"
#include "game/vehicles/VehiclePanels.h"

namespace Rubbleyard::Hud {
namespace {

VarduneTouchInput& AddDrivingButton(SceneObject& root, std::string name, const UiBox& box, Ui::ButtonDesc desc) {
    // `desc` is a copy, so this applies to every driving button without each caller having to ask
    // for it.
    desc.silent = true;
    UiButton& button = Ui::AddIconButton(root, std::move(name), box, desc);
    // The input's change of scale stands in for the button's own display of a press.
    button.showsPress = false;
    auto& input = button.Object().Add<VarduneTouchInput>();
    input.changeScaleOnPressed = true;
    Ui::BindHold(button, input, &VarduneTouchInput::ButtonDown, &VarduneTouchInput::ButtonUp);
    return input;
}

UiText& AddSpeedometer(SceneObject& root) {
    const UiBox box = UiBox::Inside(Anchor::TopRight, Vec2(Theme::Margin), {160, Theme::Target});
    SceneObject& plate = Ui::AddImage(root, "Speedometer", box, Ui::BoxFace(Ui::ButtonLook::Glass)).Object();
    // In a plate 160 wide the number ends at 92 and the unit begins at 100. The number is aligned
    // right and the unit left, so the gap stays the same however many digits there are.
    UiText& speed = Ui::AddLabel(plate, "Speed", UiBox::Fill(10, 0, 68, 0),
                                 {.text = "0", .size = 44, .style = FontStyle::Bold, .alignment = Anchor::Right});
    Ui::AddLabel(plate, "Unit", UiBox::Fill(100, 0, 8, 0),
                 {.text = "km/h", .size = 19, .alignment = Anchor::Left, .color = Theme::Accent});
    return speed;
}

/// The left thumb steers and the right one works the pedals.
void AddDrivingControls(SceneObject& root, DrivingControls& controls) {
    SetBox(root, UiBox::Fill());
    // With centres at 104 and 260 and a diameter of 136, the two buttons span 36 to 172 and 192 to
    // 328, which leaves 20 between them.
    const auto leftThumb = [](float x) { return UiBox::At(Anchor::BottomLeft, {x, 108}, Vec2(136)); };
    controls.TurnLeftButton =
        AddDrivingButton(root, "TurnLeft", leftThumb(104), {.icon = Icons::Left, .keys = {Key::A, Key::Left}});
    controls.TurnRightButton =
        AddDrivingButton(root, "TurnRight", leftThumb(260), {.icon = Icons::Right, .keys = {Key::D, Key::Right}});
    controls.ThrottleButton = AddDrivingButton(root, "Throttle", ThumbSpot({-108, 116}, 152),
                                               {.icon = Icons::Up, .text = "Go", .keys = {Key::W, Key::Up}});
    controls.ReverseButton = AddDrivingButton(root, "Reverse", ThumbSpot({-258, 92}, 112),
                                              {.icon = Icons::Down, .text = "Back", .keys = {Key::S, Key::Down}});
    controls.HandbrakeButton = AddDrivingButton(root, "Handbrake", ThumbSpot({-92, 266}, 104),
                                                {.icon = Icons::Brake, .text = "Drift", .keys = {Key::Space}});
    controls.exitControlButton =
        Ui::AddIconButton(root, "Exit", TopSpot(Anchor::TopLeft, 0),
                          {.icon = Icons::Exit, .text = "Exit", .keys = {Key::E, Key::Escape}});
    controls.speedText = AddSpeedometer(root);
}

void AddCannonControls(SceneObject& root, TankControllerInterface& panel) {
    // Clear of the pedals: the nearest, Reverse, has its centre about 148 away, while the two
    // radii add up to 118.
    const UiBox box = ThumbSpot({-246, 240}, 124);
    UiImage& reload = Ui::AddImage(root, "Reload", box, Ui::RoundFace(Ui::ButtonLook::Accent));
    reload.fillMethod = FillMethod::Radial;
    panel.countDownImg = reload;
    // The button is a child of the reload image and inset by 9, so a ring of that width shows
    // around it. Hiding the image's object would take the button with it.
    panel.shootButton = Ui::AddIconButton(
        reload.Object(), "Shoot", UiBox::Fill(9),
        {.icon = Icons::Target, .text = "Fire", .look = Ui::ButtonLook::Raised, .keys = {Key::F}, .silent = true});
    panel.crosshair =
        Ui::AddImage(root, "Crosshair", UiBox::Centered(Vec2(40)), Icons::Scope, Color::White.WithAlpha(0.8f));
}

}  // namespace

Template<> CarPanel() {
    return {"CarPanel", [](SceneObject& root) { AddDrivingControls(root, root.Add<CarControllerInterface>()); }};
}

Template<> TankPanel() {
    return {"TankPanel", [](SceneObject& root) {
                auto& panel = root.Add<TankControllerInterface>();
                // The tank's component serves as the DrivingControls here, so both vehicles share
                // one layout of pedals and steering.
                AddDrivingControls(root, panel);
                AddCannonControls(root, panel);
            }};
}

}  // namespace Rubbleyard::Hud
