/*
 * Assembles the HUD of a play scene and wires it to the spawn and interaction managers. Most
 * helpers add one piece under the HUD's canvas and either return the part that changes during play
 * or store it in a manager. The action menu and the spawn drawer are laid out by functions shared
 * between two forms: one placed in the HUD here, the other registered as a resource to be built by
 * name. The guide comes after the menu and the drawer because it points at their buttons.
 */
#include "content/hud/Hud.h"

#include "content/hud/ActionMenu.h"
#include "content/hud/Guide.h"
#include "content/hud/PanelParts.h"
#include "content/hud/SpawnDrawer.h"
#include "content/ui/GameButtons.h"
#include "content/ui/Icons.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/core/ToastMessageLogger.h"
#include "game/player/MainCanvas.h"
#include "game/sandbox/ActivityPanels.h"

namespace Rubbleyard::Hud {

namespace {

// A ring 2400 across and 870 thick leaves a round hole of 660 for the lens. The fainter rim, 4
// wider than the hole, softens its edge, and two thin boxes make the crosshair.
CanvasGroup& AddScopeOverlay(SceneObject& hud) {
    constexpr float Lens = 660;
    constexpr float Surround = 2400;
    constexpr Color Ink = Color::Hex(0x05070a);
    SceneObject& scope = Ui::AddGroup(hud, "ScopeOverlay");
    Ui::AddImage(scope, "Surround", UiBox::Centered(Vec2(Surround)), Sprite::Ring((Surround - Lens) / 2), Ink);
    Ui::AddImage(scope, "Rim", UiBox::Centered(Vec2(Lens + 4)), Sprite::Ring(18), Ink.WithAlpha(0.45f));
    for (const Vec2& hair : {Vec2(Lens, 2), Vec2(2, Lens)}) {
        Ui::AddImage(scope, "Hair", UiBox::Centered(hair), Sprite::Box(), Ink.WithAlpha(0.8f));
    }
    scope.Hide();
    return scope.Add<CanvasGroup>();
}

/// Reddens only the rim of the screen, so that a player under fire can still see.
UiImage& AddBloodFlash(SceneObject& hud) {
    constexpr float Overhang = 300;
    constexpr float Depth = 150;
    // The frame lies 300 outside the screen on each side and is 450 thick, so 150 of it reaches
    // inwards. The blur then fades that inner edge. The colour starts with an alpha of 0, so
    // nothing shows until the flash is raised.
    Sprite rim = Sprite::Outline(2 * Overhang, Overhang + Depth);
    rim.blur = Overhang;
    return Ui::AddImage(hud, "BloodFlash", UiBox::Fill(-Overhang), rim, Color::Hex(0xe0101a, 0));
}

void AddMenu(MainCanvas& canvas, SpawnObjectManager& spawner) {
    SceneObject& menu = Ui::AddGroup(canvas.Object(), "Menu");
    canvas.menuObject = menu;
    // The button's text doubles as the name of its object.
    const auto add = [&menu](Anchor corner, int index, const Ui::ButtonDesc& desc) -> UiButton& {
        return Ui::AddIconButton(menu, desc.text, TopSpot(corner, index), desc);
    };
    Ui::Clickable(add(Anchor::TopLeft, 0, {Icons::Home, "Home"})).onClick.Add(canvas, &MainCanvas::HomeClick);
    Ui::Clickable(add(Anchor::TopLeft, 1, {Icons::Reload, "Reload"})).onClick.Add(canvas, &MainCanvas::ReloadScene);
    Ui::Clickable(add(Anchor::TopLeft, 2, {Icons::Settings, "Settings"}))
        .onClick.Add(canvas, &MainCanvas::SettingClick);
    // Spawn takes slot 0 in this corner and Fight slot 1; slot 2 belongs to the Fly button of
    // FirstPersonPanel.
    canvas.fightButton =
        Ui::MakeSelectable(add(Anchor::TopRight, 1, {.icon = Icons::Fight, .text = "Fight", .keys = {Key::B}}));
    spawner.showSpawnPanelButton =
        Ui::Clickable(add(Anchor::TopRight, 0, {Icons::Add, "Spawn", Ui::ButtonLook::Accent, {Key::Tab}}));
    // Between rounds, rather than in the middle of building something.
    canvas.fightButton->callInterstitial = true;
}

void AddInteractButton(SceneObject& hud, InteractionManager& interactions) {
    UiButton& button = Ui::AddTextButton(hud, "Interact", UiBox::At(Anchor::Center, {0, -110}, {220, Theme::Target}),
                                         {.icon = Icons::Control, .text = "Take over", .keys = {Key::T}});
    interactions.rayInteractiveButton = Ui::Clickable(button);
    // A child of the button, so it is hidden and shown along with it.
    interactions.rayReward = AddRewardMark(button.Object());
    button.Object().Hide();
}

void AddFloatingTexts(SceneObject& hud) {
    // Texts start well below the logger and rise, which brings them out just above the middle of the screen.
    SceneObject& notices = Ui::MakeCanvas(hud.AddChild("Notices"), Theme::Order::Notices);
    // The box has no size of its own and serves as the point on which the texts are centred.
    auto& logger =
        Ui::AddGroup(notices, "FloatingTexts", UiBox::At(Anchor::Center, {0, 400}, {})).Add<ToastMessageLogger>();
    logger.newmessageObject = {"FloatingText", [](SceneObject& root) -> UiText& {
                                   return Ui::MakeLabel(SetBox(root, UiBox::Centered({800, 48})),
                                                        {.size = 32, .style = FontStyle::Bold, .shadow = true});
                               }};
}

// Shared is deduced from the layout function and Form is named by the caller, so one layout can
// serve several forms that derive from the same base. The form is added first because the layout
// fills in its fields.
template <class Form, class Shared>
Form& MakeForm(SceneObject& root, void (*layOut)(SceneObject&, Shared&)) {
    Form& form = root.Add<Form>();
    layOut(root, form);
    return form;
}

template <class Form, class Shared>
void RegisterActivity(std::string_view name, void (*layOut)(SceneObject&, Shared&)) {
    // Captures the function pointer by value, since the template builds its view after this
    // function has returned.
    const auto build = [layOut](SceneObject& root) -> View& { return MakeForm<Form>(root, layOut); };
    Use<Resources>().Add(name, Template<View>(std::string(name), build));
}

}  // namespace

// The order matters towards the end: CreateGuide reads the spawn button set by AddMenu and the
// category buttons of `spawner.panel`, so both must exist before it runs. The action menu and the
// drawer start hidden.
void Create(SpawnObjectManager& spawner, InteractionManager& interactions) {
    SceneObject& hud = Ui::CreateCanvas("Hud", Theme::Order::Hud);
    MainCanvas& canvas = hud.Add<MainCanvas>();
    canvas.sniperHub = AddScopeOverlay(hud);
    canvas.bloodFlash = AddBloodFlash(hud);
    canvas.controllerUiTransform = Ui::AddGroup(hud, "Controls");
    AddMenu(canvas, spawner);
    AddInteractButton(hud, interactions);

    interactions.UI = MakeForm<InteractiveMenuDirect>(hud.AddChild("ActionMenu"), MakeActionMenu);
    interactions.UI->Object().Hide();
    // The drawer gets a canvas of its own, so that its place in the drawing order is set apart
    // from the rest of the HUD.
    SceneObject& drawer = Ui::MakeCanvas(hud.AddChild("Drawer"), Theme::Order::Drawer);
    spawner.panel = MakeForm<SpawnPanelDirect>(drawer.AddChild("SpawnPanel"), MakeSpawnDrawer);
    spawner.panel->Object().Hide();
    AddFloatingTexts(hud);
    spawner.guideObject = CreateGuide(spawner);

    // Registers the same two layouts under the names from the header, this time with the activity
    // forms in place of the direct ones.
    RegisterActivity<ObjectSelectPanel>(SpawnActivity, MakeSpawnDrawer);
    RegisterActivity<InteractiveMenuPanel>(MenuActivity, MakeActionMenu);
}

}  // namespace Rubbleyard::Hud
