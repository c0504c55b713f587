/*
 * Builds the settings window: two rows of switches, then the graphics level, the look sensitivity
 * and the language, with a footer below. `SettingPopup` is the view itself, holds references to
 * the controls and handles their changes. The middle button of the footer leads to the picture
 * options, which hide this window until they close.
 */
#include "content/shell/Windows.h"
#include "content/ui/GameButtons.h"
#include "game/core/SettingPopup.h"
#include "game/shell/MainNavigationController.h"

namespace Rubbleyard {
namespace {

using namespace WindowLayout;
using enum Ui::ButtonLook;

constexpr float LeastSensitivity = 1;
constexpr float MostSensitivity = 15;

// The whole row is the button; the switch at its right is just the image that swaps between
// `normal` and `selected`. A new row shows the off picture, whatever the stored setting is.
UISelectedButtton& AddSwitch(SettingPopup& popup, const std::string& text, const UiBox& box,
                             void (SettingPopup::*change)()) {
    SceneObject& row = Ui::AddGroup(popup.Object(), text, box);
    Ui::MakeButton(row, Ui::BoxFace(Raised));
    UISelectedButtton& button = row.Add<UISelectedButtton>();
    button.targetImage = Ui::MakeSwitchRow(row, text);
    button.normal = Ui::SwitchPicture(false);
    button.selected = Ui::SwitchPicture(true);
    button.onClick.Add(popup, change);
    return button;
}

void AddLevelButtons(SettingPopup& popup, const UiBox& box) {
    const std::array names{"Low", "Medium", "High"};
    SceneObject& strip = Ui::AddGroup(popup.Object(), "Graphics", box);
    for (int level = 0; level < std::ssize(names); ++level) {
        // The share of the strip that belongs to this level, as left and right anchors: level 1
        // spans 1/3 to 2/3.
        const Vec2 span = Vec2(level, level + 1) / static_cast<float>(names.size());
        // A button gives up two thirds of a gap in width, and the outer two move outwards by one
        // third. The strip's ends stay flush and a whole gap lies between neighbours: were the gap
        // 12, the widths would shrink by 8 and the offsets be -4, 0 and 4. The numbers in this
        // formula hold for three levels.
        const UiBox third{
            {span.x, 0}, {span.y, 1}, {static_cast<float>(level - 1) * Theme::Gap / 3, 0}, {-Theme::Gap * 2 / 3, 0}};
        UiButton& face = Ui::AddTextButton(strip, names[level], third, {.text = names[level], .look = Raised});
        UISelectedButtton& button = Ui::MakeSelectable(face);
        // `level` is copied into the handler, since the loop has moved on long before a click.
        button.onClick.Add(popup, [&popup, level] { popup.ChangeGraphicLevel(level); });
        // Added in ascending order, so a button's index in this list is its level.
        popup.grapphicLevelButtons.emplace_back(button);
    }
}

void AddFooter(SettingPopup& popup) {
    SceneObject& window = popup.Object();
    Ui::AddTextButton(window, "Reset", FooterCell(0), {.icon = Icons::Reload, .text = "Reset", .look = Raised})
        .onClick.Add(popup, &SettingPopup::ResetDefault);

    UiButton& more = Ui::AddTextButton(window, "Picture", FooterCell(1),
                                       {.icon = Icons::Tune, .text = "Picture options", .look = Raised});
    // The picture options are a page of the settings: their Done comes back here.
    more.onClick.Add(popup, [&popup] { OpenPictureOptions(popup.Object()); });

    Ui::AddTextButton(window, "Close", FooterCell(2), {.text = "Done", .look = Accent, .keys = {Key::Escape}})
        .onClick.Add(popup, &SettingPopup::Close);
}

View& BuildSettings(SceneObject& root) {
    SettingPopup& popup = root.Add<SettingPopup>();
    MakeWindow(popup, "Settings", 900, 5);
    popup.sound = AddSwitch(popup, "Sound", Cell(0, 0), &SettingPopup::ChangeSound);
    popup.music = AddSwitch(popup, "Music", Cell(1, 0), &SettingPopup::ChangeMusic);
    popup.blood = AddSwitch(popup, "Blood", Cell(0, 1), &SettingPopup::ChangeBlood);
    popup.shadow = AddSwitch(popup, "Soft shadows", Cell(1, 1), &SettingPopup::ChangeShadow);
    popup.invertX = AddSwitch(popup, "Invert X", Cell(0, 2), &SettingPopup::ChangeInvertX);
    popup.invertY = AddSwitch(popup, "Invert Y", Cell(1, 2), &SettingPopup::ChangeInvertY);

    // From here on a caption takes the first column and its control the other two.
    AddCaption(root, Cell(2, 0), "Graphics");
    AddLevelButtons(popup, Cell(2, 1, 2));
    AddCaption(root, Cell(3, 0), "Look sensitivity");
    popup.mouseSensivity = Ui::AddSlider(root, "Sensitivity", Cell(3, 1, 2), LeastSensitivity, MostSensitivity);
    // The listener joins after `AddSlider` has set the lowest value, so building the window does
    // not pass that value on as the player's sensitivity.
    popup.mouseSensivity->onChanged.Add(popup, &SettingPopup::ChangeSensivity);
    AddCaption(root, Cell(4, 0), "Language");
    popup.langDrop = Ui::AddDropdown(root, "Language", Cell(4, 1, 2), {"English"});
    AddFooter(popup);
    return popup;
}

}  // namespace

Template<View> SettingsWindow() {
    return {UIName::Settings, BuildSettings};
}

}  // namespace Rubbleyard
