/*
 * Builds the home scene: the street, and over it a canvas with the logo, the tabs and a settings
 * button. The HomeScene component is added before the tabs, because each tab enters its button and
 * its page in that component's lists. A click on a tab selects it by its index in those lists, and
 * a click on a card plays the scene whose index the card carries.
 */
#include "content/shell/HomeMenu.h"

#include "content/audio/CommonSounds.h"
#include "content/scenes/Scenes.h"
#include "content/shell/Shell.h"
#include "content/ui/GameButtons.h"
#include "content/voxels/ModelLibrary.h"
#include "engine/audio/AudioSource.h"
#include "game/shell/HomeScene.h"

namespace Rubbleyard {
namespace {

using enum Ui::ButtonLook;

constexpr float Side = 32;
constexpr Vec2 CardSize{288, 244};
constexpr float CardGap = 16;
// Room for three cards and the two gaps between them: 3 * 288 + 2 * 16 = 896 wide.
constexpr Vec2 PageSize{3 * CardSize.x + 2 * CardGap, CardSize.y};
constexpr float PictureHeight = 156;

// AddCard reads just the title and the line; the picture and the scene index are for AddSceneCard.
struct CardDesc {
    const char* title;
    const char* line;
    const char* picture = "";
    int scene = 0;
};

/// A button with a title and a line of text below the place for a picture, which it returns.
UiImage& AddCard(SceneObject& page, const CardDesc& desc) {
    // The picture keeps this distance from the card's edge, and its corner radius is smaller by as
    // much, so that the two curves run parallel.
    constexpr float Rim = 6;
    constexpr float TextInset = 16;
    SceneObject& card = Ui::AddGroup(page, desc.title, {});
    Ui::MakeButton(card, Sprite::Box(Theme::PanelRadius).Tinted(Theme::Window));
    Ui::AddLabel(card, "Title", UiBox::Row(PictureHeight + 16, 32, TextInset),
                 {.text = desc.title, .size = 26, .style = FontStyle::Bold, .alignment = Anchor::Left});
    Ui::AddLabel(card, "Line", UiBox::Row(PictureHeight + 48, 24, TextInset),
                 {.text = desc.line, .size = 17, .alignment = Anchor::Left, .color = Theme::TextMuted});
    return Ui::AddImage(card, "Picture", UiBox::Row(Rim, PictureHeight, Rim), Sprite::Box(Theme::PanelRadius - Rim));
}

void AddSceneCard(HomeScene& home, SceneObject& page, const CardDesc& desc) {
    UiImage& picture = AddCard(page, desc);
    // The whole sprite is replaced, so the corner radius that AddCard chose is carried over from
    // the old one.
    picture.sprite = {.path = IconPath(desc.picture), .cornerRadius = picture.sprite.cornerRadius};
    // Fills the frame whatever the picture's proportions, at the cost of cropping it.
    picture.fit = ImageFit::Cover;

    const UiBox corner = UiBox::At(Anchor::BottomRight, {-38, 0}, Vec2(56));
    SceneObject& badge = Ui::AddImage(picture.Object(), "Play", corner, Ui::RoundFace(Accent)).Object();
    Ui::AddImage(badge, "Icon", UiBox::Fill(8), Icons::Play, Theme::TextOnAccent);

    // The click belongs to the card, which is the picture's parent, so the text responds as well
    // as the picture. The scene index is copied into the handler because the description is gone
    // by the time of a click.
    ButtonClick& button = picture.Object().Parent()->Add<ButtonClick>();
    button.onClick.Add(home, [&home, scene = desc.scene] { home.Play(scene); });
}

/// Returns the tab's page.
SceneObject& AddTab(HomeScene& home, SceneObject& tabs, const std::string& text, const Sprite& icon) {
    UiButton& face = Ui::AddTextButton(tabs, text, {}, {.icon = icon, .text = text});
    UISelectedButtton& tab = Ui::MakeSelectable<UISelectedButtonScaled>(face);
    tab.normal = tab.normal.Tinted(Theme::Window);
    // The index is taken before the tab joins the list, so the first tab gets 0. Taken after the
    // next line, it would be one too high.
    tab.onClick.Add(home, [&home, index = static_cast<int>(home.tabButtons.size())] { home.SelectTab(index); });
    home.tabButtons.emplace_back(tab);

    // All pages share this one box above the bottom left corner. They are children of the home
    // object and not of the tab grid, which would otherwise lay them out as tabs.
    const UiBox box = UiBox::Inside(Anchor::BottomLeft, Vec2(Side), PageSize);
    // The result refers to the page itself and not to its slot in the list, so it stays good when
    // the list grows.
    return *home.tabObjects.emplace_back(Ui::AddGroup(home.Object(), text + " page", box));
}

SceneObject& AddCardRow(SceneObject& page) {
    return Ui::AddGrid(page, "Cards", UiBox::Fill(), {.cellSize = CardSize, .spacing = Vec2(CardGap)});
}

// Six tips in two columns make three rows. They take 2 * 400 + 24 = 824 by 3 * 62 + 2 * 8 = 202,
// which fits the page of 896 by 244; a fourth row would not.
void AddHelp(SceneObject& page) {
    struct Tip {
        Sprite icon;
        const char* title;
        const char* text;
    };
    const Tip tips[]{
        {Icons::Walk, "Move", "Push the stick, or W A S D"},   {Icons::Swipe, "Look", "Drag on the right half"},
        {Icons::Add, "Spawn", "Pick a thing, tap the ground"}, {Icons::Hand, "Grab", "Hold a thing and drag it"},
        {Icons::Tap, "Use", "Tap a weapon, person or car"},    {Icons::Fight, "Fight", "Turn everyone on each other"},
    };
    Ui::MakePanel(page, Theme::Window);
    SceneObject& grid =
        Ui::AddGrid(page, "Tips", UiBox::Fill(),
                    {.cellSize = {400, 62}, .columns = 2, .alignment = Anchor::Center, .spacing = {24, 8}});
    for (const Tip& tip : tips) {
        SceneObject& cell = Ui::AddGroup(grid, "Tip", {});
        Ui::AddImage(cell, "Icon", UiBox::Inside(Anchor::Left, {}, Vec2(44)), tip.icon, Theme::Accent);
        // The texts start at 60, clear of the icon of 44. Of the cell's height of 62 the title
        // gets 28 and the text below it 26.
        Ui::AddLabel(cell, "Title", UiBox::Fill(60, 4, 0, 30),
                     {.text = tip.title, .size = 22, .style = FontStyle::Bold, .alignment = Anchor::Left});
        Ui::AddLabel(cell, "Text", UiBox::Fill(60, 32, 0, 4),
                     {.text = tip.text, .size = 19, .alignment = Anchor::Left, .color = Theme::TextMuted});
    }
}

void AddTabs(HomeScene& home) {
    // The row of tabs sits 18 above the pages, at 32 + 244 + 18 = 294 from the bottom.
    const UiBox box =
        UiBox::Inside(Anchor::BottomLeft, {Side + 8, Side + PageSize.y + 18}, {PageSize.x, Theme::Target});
    SceneObject& tabs = Ui::AddGrid(home.Object(), "Tabs", box, {.cellSize = {170, Theme::Target}, .spacing = {20, 0}});

    // The order of the AddTab calls sets the indices: Maps is 0, Demos 1 and Help 2.
    SceneObject& maps = AddCardRow(AddTab(home, tabs, "Maps", Icons::Map));
    AddSceneCard(home, maps, {"Town", "Shops, a farm and a factory", "Town", Scenes::Town});
    AddSceneCard(home, maps,
                 {"Proving ground", "Ramps, targets and test walls", "ProvingGround", Scenes::ProvingGround});

    SceneObject& demos = AddCardRow(AddTab(home, tabs, "Demos", Icons::Lab));
    AddSceneCard(home, demos, {"Voxel demo", "See how things come apart", "VoxelDemo", Scenes::VoxelDemo});
    AddSceneCard(home, demos, {"Blade demo", "Slice with a laser sword", "BladeDemo", Scenes::BladeDemo});

    AddHelp(AddTab(home, tabs, "Help", Icons::Help));
}

// The source starts by itself once enabled and repeats, so nothing here has to play it. Being in
// the music group, it is mixed apart from the effects.
void PlayMusic(SceneObject& object) {
    AudioSource& music = object.Add<AudioSource>();
    music.clip = CommonSounds::HomeMusic;
    music.group = AudioGroup::Music;
    music.loop = true;
    music.playOnEnable = true;
}

}  // namespace

void BuildHomeScene() {
    CreateShell();
    CreateHomeBackdrop();

    SceneObject& canvas = Ui::CreateCanvas("HomeMenu", Theme::Order::Hud);
    HomeScene& home = canvas.Add<HomeScene>();
    PlayMusic(canvas);
    // Fades from clear to the backdrop colour over half the canvas's height, to set the menu off
    // from the street.
    const Sprite shade = Sprite::Box().Graded(Theme::Backdrop.WithAlpha(0), Theme::Backdrop);
    Ui::AddImage(canvas, "Shade", UiBox{{0, 0}, {1, 0.5f}}, shade);
    Ui::AddImage(canvas, "Logo", UiBox::Inside(Anchor::TopLeft, {Side / 2, Theme::BannerSize.y}, {620, 140}),
                 IconOf("Logo"));
    AddTabs(home);
    Ui::AddIconButton(canvas, "Settings", UiBox::Inside(Anchor::TopRight, Vec2(Theme::Margin), Vec2(76)),
                      {.icon = Icons::Settings})
        .onClick.Add(home, &HomeScene::ShowSetting);
}

}  // namespace Rubbleyard
