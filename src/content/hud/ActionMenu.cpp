#include "content/hud/ActionMenu.h"

#include "content/ui/GameButtons.h"
#include "content/ui/Icons.h"
#include "game/sandbox/ActionMenus.h"

namespace Rubbleyard::Hud {

namespace {

constexpr Vec2 MenuSize{360, 128};
constexpr float Padding = 10;
constexpr float TitleHeight = 32;
constexpr float ActionHeight = 72;

/// A row of up to two actions, the first of which is the main one.
class Actions {
public:
    explicit Actions(SceneObject& menuRoot, int count) : root(SetBox(menuRoot, UiBox::Fill())), total(count) {}

    ButtonClick& Add(std::string name, Sprite icon, std::string text) {
        const bool main = added == 0;
        const float left = static_cast<float>(added++) / static_cast<float>(total);
        const UiBox box{{left, 0}, {left + 1 / static_cast<float>(total), 1}, {}, {-Padding, 0}};
        return Ui::Clickable(Ui::AddTileButton(root, std::move(name), box,
                                               {.icon = std::move(icon),
                                                .text = std::move(text),
                                                .look = main ? Ui::ButtonLook::Accent : Ui::ButtonLook::Raised,
                                                .keys = {main ? Key::E : Key::R}}));
    }

    ButtonClick& AddPickUp() { return Add("PickUp", Icons::Hand, "Pick up"); }

private:
    SceneObject& root;
    int total;
    int added = 0;
};

void BuildCharacterMenu(SceneObject& root) {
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

void BuildCarMenu(SceneObject& root) {
    Actions actions(root, 2);
    auto& menu = root.Add<CarInteraction>();
    menu.controlButton = actions.Add("Control", Icons::Car, "Drive");
    menu.rewardButton = actions.Add("Unlock", Icons::Video, "Unlock");
}

}  // namespace

void MakeActionMenu(SceneObject& root, InteractiveMenu& menu) {
    Ui::MakePanel(SetBox(root, UiBox::Inside(Anchor::Bottom, {0, 62}, MenuSize)));
    menu.Character = {"CharacterMenu", BuildCharacterMenu};
    menu.Ranged = {"RangedMenu", BuildRangedMenu};
    menu.Stable = {"StableMenu", BuildStableMenu};
    menu.Explosive = {"ExplosiveMenu", BuildExplosiveMenu};
    menu.Car = {"CarMenu", BuildCarMenu};
    menu.title = Ui::AddLabel(root, "Title", UiBox::Row(Padding / 2, TitleHeight, Padding),
                              {.size = 22, .style = FontStyle::Bold});

    const Vec2 closeSize(Theme::Target, ActionHeight);
    const Vec2 rowSize(MenuSize.x - closeSize.x - 2 * Padding, ActionHeight);
    menu.showTransform =
        Ui::AddGroup(root, "Actions", UiBox::Inside(Anchor::BottomLeft, {Padding / 2, Padding}, rowSize));
    ButtonClick& close = Ui::Clickable(Ui::AddTileButton(
        root, "CloseMenu", UiBox::Inside(Anchor::BottomRight, Vec2(Padding), closeSize),
        {.icon = Icons::Close, .text = "Close", .look = Ui::ButtonLook::Raised, .keys = {Key::Escape}}));
    close.onClick.Add(close, [&menu] { menu.ClosePopup(); });
}

}  // namespace Rubbleyard::Hud
