#pragma once

#include "content/ui/Widgets.h"
#include "engine/ui/views/View.h"

namespace Rubbleyard {

// Each is named after its resource.
Template<View> SettingsWindow();
Template<View> PictureOptionsWindow();
Template<View> DialogWindow();
Template<View> DeathScreen();

/// Opens over `under`, which is hidden meanwhile and shown again, with its values read anew, when they close.
void OpenPictureOptions(Ref<SceneObject> under = {});

/// The layout that the modal windows share: a title, rows of controls, and buttons along the bottom.
namespace WindowLayout {

inline constexpr float Padding = 28;
inline constexpr float TitleHeight = 84;
inline constexpr float RowPitch = Theme::Target + Theme::Gap;

/// Makes the view's object a window with room for that many rows. Returns its title.
UiText& MakeWindow(View& view, std::string title, float width, float rows);
/// A cell of a row that is split into three columns.
UiBox Cell(int row, int column, int columns = 1);
/// A cell's place in the bottom row.
UiBox FooterCell(int column, int of = 3);
void AddCaption(SceneObject& window, const UiBox& box, std::string text);

}  // namespace WindowLayout
}  // namespace Rubbleyard
