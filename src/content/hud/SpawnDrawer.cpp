/*
 * Builds the drawer from which things are picked for spawning: a header with category tabs,
 * Deselect and Close above a single sliding row of items. MakeSpawnDrawer gives the SpawnPanel its
 * catalogue, the template for one item and the grid that is to hold the items; no item is created
 * here. A click on a tab passes its index to the panel. FitRow sits on the grid and adapts the
 * cells each frame to however many items are there.
 */
#include "content/hud/SpawnDrawer.h"

#include <array>

#include "content/catalogue/Catalogue.h"
#include "content/hud/PanelParts.h"
#include "content/ui/GameButtons.h"
#include "content/ui/Icons.h"
#include "engine/ui/ScrollView.h"

namespace Rubbleyard::Hud {

namespace {

constexpr float Top = 96;
constexpr float Padding = 10;
constexpr Vec2 TabSize{98, Theme::Target};
constexpr Vec2 ItemSize{112, 112};
/// Wide enough for the longest single word of a name; a row that would need narrower cells slides instead.
constexpr float NarrowestItem = 92;
constexpr float Spacing = 6;
/// Behind the icons, many of which are dark.
constexpr Color Spotlight = Color::Hex(0x7f92b3);

/// Narrows the cells of a row when they would not all fit, down to a width at which names stay legible, and shows the
/// first of them whenever the row is filled anew.
class FitRow final : public Component {
public:
    void OnLateUpdate() override {
        // Doomed children are left out, so items on their way out do not narrow the cells of those
        // that replace them.
        const auto cells = std::ranges::count(Object().Children(), false, &SceneObject::IsDoomed);
        // Solves n * cell + (n - 1) * Spacing = width for the cell. A row 1000 wide with 10 items
        // gives 1006 / 10 - 6 = 94.6, which is used as it is; 12 items give 77.8, which is raised
        // to 92, so the row slides; 5 give 195.2, which is cut to 112. The lower bound of 1 avoids
        // dividing by zero in an empty row.
        const float room = (FrameOf(Object()).size.x + Spacing) / std::max(static_cast<float>(cells), 1.0f) - Spacing;
        Require<GridLayout>().cellSize.x = std::clamp(room, NarrowestItem, ItemSize.x);
        // Needs a ScrollView on the parent object. The count is stored in the same step, so a
        // steady row is not rewound every frame and can be scrolled.
        if (std::exchange(cellCount, cells) != cells) Object().Parent()->Require<ScrollView>().Rewind();
    }

private:
    std::ptrdiff_t cellCount = 0;
};

Template<> ItemButton() {
    return {"Item", [](SceneObject& root) {
                auto& item = Ui::MakeSelectable<UIObjectSpawnSelectedButton>(
                    Ui::MakeButton(root, Sprite::Box(Theme::ControlRadius).Graded(Spotlight, Theme::Raised)));
                item.iconObject = Ui::AddImage(root, "Icon", UiBox::Fill(4, 3, 4, 28), {});
                // The label starts 78 down in a cell of 112 and ends 3 above its bottom, leaving
                // 31 for wrapped names.
                item.nameLabel = Ui::AddLabel(root, "Label", UiBox::Fill(3, ItemSize.y - 34, 3, 3),
                                              {.size = 14, .style = FontStyle::Bold, .wrap = true});
                item.rewardMark = AddRewardMark(root);
                item.rewardMark->Hide();
            }};
}

void AddTabs(SceneObject& header, SpawnPanel& panel) {
    // The order matters: a tab's place here is the index given to `selectCategories` and its place
    // in `categoriesButtons`.
    const std::array<Ui::ButtonDesc, CategoryCount> tabs{{{Icons::Person, "People"},
                                                          {Icons::Hammer, "Melee"},
                                                          {Icons::Target, "Guns"},
                                                          {Icons::Burst, "Explosives"},
                                                          {Icons::Pets, "Animals"},
                                                          {Icons::Car, "Vehicles"},
                                                          {Icons::Cube, "Props"}}};
    SceneObject& row = Ui::AddGrid(header, "Categories", UiBox::Fill(),
                                   {.cellSize = TabSize, .columns = GridLayout::OneRow, .spacing = Vec2(Spacing)});
    for (int index = 0; index < CategoryCount; ++index) {
        UISelectedButtton& tab = Ui::MakeSelectable(Ui::AddTileButton(row, tabs[index].text, {}, tabs[index]));
        // The index is captured by value because the loop variable changes; the panel is captured
        // by reference and must outlive the tab.
        tab.onClick.Add(tab, [&panel, index] { panel.selectCategories(index); });
        panel.categoriesButtons.emplace_back(tab);
    }
}

}  // namespace

void MakeSpawnDrawer(SceneObject& root, SpawnPanel& panel) {
    // The height is the tabs, the items and three paddings: above, between and below.
    Ui::MakePanel(SetBox(root, UiBox::Row(Top, TabSize.y + ItemSize.y + 3 * Padding, Theme::Margin)),
                  Theme::Window.WithAlpha(1));
    panel.totalObjects = Catalogue();
    panel.itemButton = ItemButton();

    SceneObject& header = Ui::AddGroup(root, "Header", UiBox::Row(Padding, TabSize.y, Padding));
    AddTabs(header, panel);
    panel.closeButton = Ui::Clickable(Ui::AddTileButton(
        header, "CloseSpawnPanel", UiBox::Inside(Anchor::Right, {}, Vec2(Theme::Target)),
        {.icon = Icons::Close, .text = "Close", .look = Ui::ButtonLook::Raised, .keys = {Key::Escape}}));
    panel.clearCurrentSelectedButton = Ui::MakeSelectable(
        Ui::AddTileButton(header, "Deselect", UiBox::Inside(Anchor::Right, {Theme::Target + Spacing, 0}, TabSize),
                          {.icon = Icons::Clear, .text = "Deselect", .look = Ui::ButtonLook::Raised}));
    panel.clearCurrentSelectedButton->Object().Hide();

    panel.spawnTransform =
        Ui::AddScrollGrid(root, "Items", UiBox::Row(TabSize.y + 2 * Padding, ItemSize.y, Padding),
                          {.cellSize = ItemSize, .columns = GridLayout::OneRow, .spacing = Vec2(Spacing)});
    panel.spawnTransform->Add<FitRow>();
}

}  // namespace Rubbleyard::Hud
