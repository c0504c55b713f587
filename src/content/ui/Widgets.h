#pragma once

#include <string>
#include <vector>

#include "content/ui/Icons.h"
#include "content/ui/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

/// The widget kit. `Add…` makes a named child of `parent`; `Make…` turns an object, such as a template's root, into
/// the widget. Below a grid the box is ignored and may be `{}`.
namespace Rubbleyard::Ui {

struct LabelDesc {
    std::string text;
    float size = Theme::BodySize;
    FontStyle style = FontStyle::Normal;
    Anchor alignment = Anchor::Center;
    Color color = Theme::Text;
    bool wrap = false;
    bool shadow = false;
};

enum class ButtonLook {
    /// Translucent, for over the scene.
    Glass,
    /// For on a panel.
    Raised,
    Accent,
    /// The selected one of several: an accent dark enough for the white text of the others.
    Chosen,
    Danger
};

struct ButtonDesc {
    /// Shown by a child named "Icon".
    Sprite icon;
    /// Shown by a child named "Label": beside the icon of a text button, and under that of the other kinds.
    std::string text;
    ButtonLook look = ButtonLook::Glass;
    /// The keys that hold the button on a desktop; the first is shown as a hint.
    std::vector<Key> keys;
    /// No click sound, as suits a control that is held.
    bool silent = false;
};

struct GridDesc {
    Vec2 cellSize{Theme::Target};
    int columns = GridLayout::AsManyAsFit;
    Anchor alignment = Anchor::TopLeft;
    Vec2 spacing{Theme::Gap};
};

/// A shape in the colours of a look.
Sprite Colored(const Sprite& shape, ButtonLook look);
/// The backgrounds of round and of rectangular buttons, for those that swap theirs when selected.
Sprite RoundFace(ButtonLook look);
Sprite BoxFace(ButtonLook look);

SceneObject& MakeCanvas(SceneObject& object, int sortOrder);
/// A new root.
SceneObject& CreateCanvas(std::string name, int sortOrder);

/// A bare rectangle.
SceneObject& AddGroup(SceneObject& parent, std::string name, const UiBox& box = UiBox::Fill());
SceneObject& AddGrid(SceneObject& parent, std::string name, const UiBox& box, const GridDesc& desc);
/// A clipped grid that a finger slides up and down, or from side to side when it is one row. Returns the parent for
/// the cells.
SceneObject& AddScrollGrid(SceneObject& parent, std::string name, const UiBox& box, const GridDesc& desc);

/// A rounded plate that stops pointers.
SceneObject& MakePanel(SceneObject& object, const Color& color = Theme::Panel);
SceneObject& AddPanel(SceneObject& parent, std::string name, const UiBox& box, const Color& color = Theme::Panel);
/// Declines pointers.
UiImage& AddImage(SceneObject& parent, std::string name, const UiBox& box, Sprite sprite,
                  const Color& color = Color::White);
UiText& MakeLabel(SceneObject& object, const LabelDesc& desc);
UiText& AddLabel(SceneObject& parent, std::string name, const UiBox& box, const LabelDesc& desc);
/// Returns the image whose fill shows the progress. It is the accent colour until its `color` is changed.
UiImage& AddProgressBar(SceneObject& parent, std::string name, const UiBox& box);

/// A button that is only its face, the image on its own object, plus the sound and the keys of `desc`.
UiButton& MakeButton(SceneObject& object, Sprite face, const ButtonDesc& desc = {});
/// Round.
UiButton& AddIconButton(SceneObject& parent, std::string name, const UiBox& box, const ButtonDesc& desc);
/// Rectangular, with the icon over the text.
UiButton& MakeTileButton(SceneObject& object, const ButtonDesc& desc);
UiButton& AddTileButton(SceneObject& parent, std::string name, const UiBox& box, const ButtonDesc& desc);
/// Rectangular, with the icon, if any, before the text.
UiButton& AddTextButton(SceneObject& parent, std::string name, const UiBox& box, const ButtonDesc& desc);
/// The image that shows a button's icon.
UiImage& IconOf(const UiButton& button);
/// Lets keys hold any control, and hints at the first.
void BindKeys(SceneObject& control, std::vector<Key> keys);

Sprite SwitchPicture(bool on);
/// Puts the text on the left of a row, and on its right the picture of a switch, which it returns.
UiImage& MakeSwitchRow(SceneObject& row, std::string text);
UiToggle& AddToggle(SceneObject& parent, std::string name, const UiBox& box, std::string text);
UiSlider& AddSlider(SceneObject& parent, std::string name, const UiBox& box, float minValue, float maxValue);
UiDropdown& AddDropdown(SceneObject& parent, std::string name, const UiBox& box, std::vector<std::string> options);
/// W, A, S, D and the arrow keys push it, unless its `keys` are changed.
Joystick& AddJoystick(SceneObject& parent, std::string name, const UiBox& box);

}  // namespace Rubbleyard::Ui
