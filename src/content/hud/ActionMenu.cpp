/*
 * Lays out the popup that offers actions for the object a player has selected. The frame, title
 * and close button are made at once, while the rows of buttons are stored in the menu as
 * templates, one per kind of object. Each row adds the component that handles its kind and hands
 * it the buttons. Position in a row decides look and key, so the order of the Add calls matters.
 */
#include "content/hud/ActionMenu.h"

#include "content/ui/GameButtons.h"
#include "content/ui/Icons.h"
#include "game/sandbox/ActionMenus.h"

namespace Rubbleyard::Hud {

namespace {

// The actions reach 82 up from the bottom (10 of padding and 72 of button), which leaves 46 for
// the title row of 32.
constexpr Vec2 MenuSize{360, 128};
constexpr float Padding = 10;
constexpr float TitleHeight = 32;
constexpr float ActionHeight = 72;
constexpr Vec2 CloseSize{Theme::Target, ActionHeight};
constexpr Vec2 RowSize{MenuSize.x - CloseSize.x - 2 * Padding, ActionHeight};

/// A row of up to two actions, the first of which is the main one. Those that a menu hides leave no gap.
class Actions {
public:
    explicit Actions(SceneObject& menuRoot, int count)
        : root(SetBox(menuRoot, UiBox::Fill(Padding / 2, 0, Padding / 2, 0))) {
        auto& row = root.Add<GridLayout>();
        // Makes the cells fill the row exactly. With two actions, two cells of half the width less
        // 10 and one gap of 10 come to the width less 10, which is what the two insets of 5 leave.
        // The count must not be 0.
        row.cellSize = {RowSize.x / static_cast<float>(count) - Padding, ActionHeight};
        row.spacing = {Padding, 0};
        row.columns = GridLayout::OneRow;
        row.alignment = Anchor::Left;
    }

    // The first call gets the accent look and E; any later one gets R, so a third action would
    // share its key with the second.
    ButtonClick& Add(std::string name, Sprite icon, std::string text) {
        const bool main = added++ == 0;
        return Ui::Clickable(Ui::AddTileButton(root, std::move(name), {},
                                               {.icon = std::move(icon),
                                                .text = std::move(text),
                                                .look = main ? Ui::ButtonLook::Accent : Ui::ButtonLook::Raised,
                                                .keys = {main ? Key::E : Key::R}}));
    }

    ButtonClick& AddPickUp() { return Add("PickUp", Icons::Hand, "Pick up"); }

private:
    SceneObject& root;
    int added = 0;
};

void BuildCharacterMenu(SceneObject& root) {
    // The Actions object is a temporary that lasts for this statement. The button it returns
    // belongs to the scene and stays.
    root.Add<CharacterInteractionMenu>().control = Actions(root, 1).Add("Control", Icons::Control, "Take control");
}

void BuildRangedMenu(SceneObject& root) {
    Actions actions(root, 2);
    auto& menu = root.Add<RangedInteraction>();
    menu.pickupBtn = actions.AddPickUp();
    menu.activeBtn = actions.Add("Use", Icons::Target, "Fire");
}

void BuildStableMenu(SceneObject& root) {
    root.Add<StableInteraction>().pickUp = Actions(root, 1).AddPickUp();
}

void BuildExplosiveMenu(SceneObject& root) {
    Actions actions(root, 2);
    auto& menu = root.Add<ExplosiveInteraction>();
    menu.pickupBtn = actions.AddPickUp();
    menu.activeBtn = actions.Add("Use", Icons::Burst, "Set off");
}

// Driving is added first and so takes E, which leaves R for unlocking.
void BuildCarMenu(SceneObject& root) {
    Actions actions(root, 2);
    auto& menu = root.Add<CarInteraction>();
    menu.controlButton = actions.Add("Control", Icons::Car, "Drive");
    menu.rewardButton = actions.Add("Unlock", Icons::Video, "Unlock");
}

}  // namespace

// Needs `menu` to live as long as `root`, since the close button keeps a reference to it. MakeForm
// in Hud.cpp ensures this by adding the menu to the root itself.
void MakeActionMenu(SceneObject& root, InteractiveMenu& menu) {
    Ui::MakePanel(SetBox(root, UiBox::Inside(Anchor::Bottom, {0, 62}, MenuSize)));
    menu.Character = {"CharacterMenu", BuildCharacterMenu};
    menu.Ranged = {"RangedMenu", BuildRangedMenu};
    menu.Stable = {"StableMenu", BuildStableMenu};
    menu.Explosive = {"ExplosiveMenu", BuildExplosiveMenu};
    menu.Car = {"CarMenu", BuildCarMenu};
    menu.title = Ui::AddLabel(root, "Title", UiBox::Row(Padding / 2, TitleHeight, Padding),
                              {.size = 22, .style = FontStyle::Bold});

    menu.showTransform =
        Ui::AddGroup(root, "Actions", UiBox::Inside(Anchor::BottomLeft, {Padding / 2, Padding}, RowSize));
    ButtonClick& close = Ui::Clickable(Ui::AddTileButton(
        root, "CloseMenu", UiBox::Inside(Anchor::BottomRight, Vec2(Padding), CloseSize),
        {.icon = Icons::Close, .text = "Close", .look = Ui::ButtonLook::Raised, .keys = {Key::Escape}}));
    close.onClick.Add(close, [&menu] { menu.ClosePopup(); });
}

}  // namespace Rubbleyard::Hud
