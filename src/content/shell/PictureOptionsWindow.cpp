/*
 * Builds the picture options window and opens it over another one. A `Settings_Menu` on the
 * window's root gets references to the controls, and a change of a control calls the matching
 * setter. The quality choice also goes to `Setting`, so that the two stores of the level agree.
 * Opening hides the window underneath, and disabling this one shows the other again.
 */
#include "content/shell/Windows.h"
#include "game/core/Setting.h"
#include "game/shell/MainNavigationController.h"
#include "game/shell/quality/Settings_Menu.h"

namespace Rubbleyard {
namespace {

using namespace WindowLayout;
using Setter = void (Settings_Menu::*)();

// Both the template and `OpenPictureOptions` take the name from here, because the popup is found
// by the name under which the template was registered.
constexpr char Resource[] = "PictureOptions";

/// The window that the options opened over, shown again when they close.
class ReturnsTo final : public Component {
public:
    Ref<SceneObject> under;

    // Tied to being disabled and not to the Done button, so another way of closing brings the
    // window back too. An empty `under` means that there is nothing to show again.
    void OnDisable() override {
        if (under) under->Show();
    }
};

UiToggle& AddSwitch(Settings_Menu& menu, const std::string& text, const UiBox& box, Setter set) {
    UiToggle& toggle = Ui::AddToggle(menu.Object(), text, box, text);
    toggle.onChanged.Add(menu, set);
    return toggle;
}

UiDropdown& AddChoice(Settings_Menu& menu, const std::string& text, int row, std::vector<std::string> options,
                      Setter set) {
    AddCaption(menu.Object(), Cell(row, 0), text);
    UiDropdown& dropdown = Ui::AddDropdown(menu.Object(), text, Cell(row, 1), std::move(options));
    // `AddDropdown` has already selected entry 0 by now, so that starting value does not reach the
    // setter as if the player had chosen it.
    dropdown.onChanged.Add(menu, set);
    return dropdown;
}

/// The settings hold a quality level too, and each new scene starts with theirs.
void AdoptAsGraphicLevel(int level) {
    Setting::Instance()->currentSetting.graphicLevel = level;
    Setting::Instance()->AppyChange();
}

View& BuildPictureOptions(SceneObject& root) {
    ModalView& view = root.Add<ModalView>();
    MakeWindow(view, "Picture options", 900, 5);
    Settings_Menu& menu = root.Add<Settings_Menu>();
    menu.qualityLevel = AddChoice(menu, "Quality", 0, {"Low", "Medium", "High"}, &Settings_Menu::Set_Quality_Level);
    // A second listener on the same dropdown. It takes the chosen index, with Low as 0, Medium as
    // 1 and High as 2, while the setters of the menu take no argument.
    menu.qualityLevel->onChanged.Add(menu, AdoptAsGraphicLevel);
    menu.resolutionQuality =
        AddChoice(menu, "Resolution", 1, {"Full", "70%", "Half", "Lowest"}, &Settings_Menu::Set_Resolution_Quality);
    menu.antiAliasing =
        AddChoice(menu, "Anti-aliasing", 2, {"Off", "2x", "4x", "8x"}, &Settings_Menu::Set_Anti_Aliasing);

    // The dropdowns fill columns 0 and 1 of rows 0 to 2, so the switches take column 2 beside them
    // and the whole of row 3. Row 4 gives two columns to the dynamic resolution and the third to
    // the note.
    menu.postEffects = AddSwitch(menu, "Post effects", Cell(0, 2), &Settings_Menu::Set_Post_Effects);
    menu.bloomEffect = AddSwitch(menu, "Bloom", Cell(1, 2), &Settings_Menu::Set_Bloom_Effect);
    menu.HDR = AddSwitch(menu, "HDR", Cell(2, 2), &Settings_Menu::Set_HDR);
    menu.fogEffect = AddSwitch(menu, "Fog", Cell(3, 2), &Settings_Menu::Set_Fog_Effect);
    menu.vSync = AddSwitch(menu, "Vertical sync", Cell(3, 0), &Settings_Menu::Set_vSync);
    menu.displayFPS = AddSwitch(menu, "Frame time", Cell(3, 1), &Settings_Menu::Set_Display_FPS);
    menu.dynamicResolution =
        AddSwitch(menu, "Dynamic resolution", Cell(4, 0, 2), &Settings_Menu::Set_Dynamic_Resolution);
    Ui::AddLabel(
        root, "Note", Cell(4, 2),
        {.text = "Bloom shows while post effects are on.", .size = 18, .color = Theme::TextMuted, .wrap = true});

    Ui::AddTextButton(root, "Close", FooterCell(2),
                      {.text = "Done", .look = Ui::ButtonLook::Accent, .keys = {Key::Escape}})
        .onClick.Add(view, [] { MainNavigationController::Instance()->ClosePopup(); });
    return view;
}

}  // namespace

Template<View> PictureOptionsWindow() {
    return {Resource, BuildPictureOptions};
}

void OpenPictureOptions(Ref<SceneObject> under) {
    if (under) under->Hide();
    // The lambda keeps its own copy of the reference, as it may run after this function has
    // returned.
    const auto returnTo = [under](View& view) { view.Object().Add<ReturnsTo>().under = under; };
    // Made anew each time, since it reads the stored options when it starts; and the scene behind it stays clear.
    MainNavigationController::Instance()->ShowPopup(ModalOptions{
        .view = {.resource = Resource, .onLoaded = returnTo, .pooling = Pooling::Discard}, .backdropAlpha = 0});
}

}  // namespace Rubbleyard
