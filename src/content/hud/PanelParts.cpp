/*
 * Builds the controls for playing on foot and fills in the fields of the `panel` and `counter`
 * passed in, through which the game then reaches the widgets. AddOnFootControls first stretches
 * the panel over its whole parent, then adds the parts that are anchored to its edges. The spare
 * attack button and the ammunition counter hang on companion canvases under another button, so
 * they vanish with it. TopSpot and AddRewardMark serve other panels as well.
 */
#include "content/hud/PanelParts.h"

#include "content/ui/GameButtons.h"
#include "content/ui/Icons.h"
#include "engine/ui/Canvas.h"
#include "game/core/Layers.h"

namespace Rubbleyard::Hud {

namespace {

/// Shows and hides with `control`, but is laid out on the whole screen.
SceneObject& AddCompanion(const UiButton& control) {
    // Without a canvas of its own, a box inside would be anchored to the button's small rectangle,
    // and the spare attack button would land on the main one instead of at the left edge of the
    // screen.
    return Ui::MakeCanvas(control.Object().AddChild("Companion"), Theme::Order::Hud);
}

void AddAttackButtons(UserControllerInterface& panel) {
    UiButton& attack = Ui::AddIconButton(panel.Object(), "Attack", ThumbSpot({-216, 168}, 148), {.silent = true});
    attack.Object().SetTag(Tags::AttackButton);
    // The button is made without an icon; its empty image goes to the panel as `attackImage`.
    panel.attackButton = attack;
    panel.attackImage = Ui::IconOf(attack);

    // A finger on this one never steers, which leaves the right thumb, or the mouse, free to aim.
    UiButton& spare =
        Ui::AddIconButton(AddCompanion(attack), "LeftAttack", UiBox::At(Anchor::BottomLeft, {76, 320}, Vec2(84)),
                          {.icon = Icons::Target, .keys = {Key::F}, .silent = true});
    // Both buttons call the same two methods, so the panel is not told which of them was pressed.
    for (UiButton* button : {&attack, &spare}) {
        Ui::BindHold(*button, panel, &UserControllerInterface::AttackPress, &UserControllerInterface::AttackRelease);
    }
}

void AddAmmunitionCounter(SceneObject& parent, OnFootControls& counter) {
    // The top inset skips one row of TopSpot buttons: their margin, their height and a gap.
    const UiBox box =
        UiBox::Inside(Anchor::TopRight, {Theme::Margin, Theme::Margin + Theme::Target + Theme::Gap}, {218, 66});
    SceneObject& plate = Ui::AddImage(parent, "Ammunition", box, Ui::BoxFace(Ui::ButtonLook::Glass)).Object();
    // The fields named after armor hold the plate and the count of this counter.
    counter.armorFrameObject = plate;
    counter.wpImage = Ui::AddImage(plate, "Gun", UiBox::Inside(Anchor::Left, {6, 0}, {76, 62}), {});
    counter.armor = Ui::AddLabel(plate, "Count", UiBox::Fill(86, 4, 12, 24),
                                 {.size = 30, .style = FontStyle::Bold, .alignment = Anchor::Right});
    counter.wpName = Ui::AddLabel(plate, "Name", UiBox::Fill(80, 40, 12, 6), {.size = 14, .alignment = Anchor::Right});
    plate.Hide();
}

}  // namespace

UiBox TopSpot(Anchor corner, int index) {
    const float inset = Theme::Margin + static_cast<float>(index) * (Theme::Target + Theme::Gap);
    return UiBox::Inside(corner, {inset, Theme::Margin}, Vec2(Theme::Target));
}

SceneObject& AddOnFootControls(UserControllerInterface& panel, OnFootControls& counter) {
    SceneObject& root = SetBox(panel.Object(), UiBox::Fill());
    panel.crosshair = Ui::AddImage(root, "Crosshair", UiBox::Centered(Vec2(40)), {}, Color::White.WithAlpha(0.9f));
    panel.moveJoystick = Ui::AddJoystick(root, "Joystick", UiBox::Inside(Anchor::BottomLeft, Vec2(40), Vec2(210)));
    AddAttackButtons(panel);

    UiButton& drop = Ui::AddIconButton(root, "Throw", ThumbSpot({-80, 324}, 76),
                                       {.icon = Icons::Throw, .text = "Throw", .keys = {Key::G}});
    Ui::Clickable(drop).onClick.Add(panel, &UserControllerInterface::Throw);
    panel.throwWeaponeButton = drop;
    AddAmmunitionCounter(AddCompanion(drop), counter);

    UiButton& jump = Ui::AddIconButton(root, "Jump", ThumbSpot({-84, 84}, 108),
                                       {.icon = Icons::Jump, .text = "Jump", .keys = {Key::Space}, .silent = true});
    Ui::BindHold(jump, panel, &UserControllerInterface::JumpPress, &UserControllerInterface::JumpRealse);
    return jump.Object();
}

SceneObject& AddRewardMark(SceneObject& button) {
    const UiBox box = UiBox::Inside(Anchor::TopLeft, Vec2(4), Vec2(24));
    // Starts out visible, so a caller that wants it only at times has to hide it, as the spawn
    // drawer's items do.
    SceneObject& mark = Ui::AddImage(button, "RewardMark", box, Ui::RoundFace(Ui::ButtonLook::Accent)).Object();
    Ui::AddImage(mark, "Icon", UiBox::Fill(3), Icons::Play, Theme::TextOnAccent);
    return mark;
}

}  // namespace Rubbleyard::Hud
