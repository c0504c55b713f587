/*
 * Holds the shared layout of the modal windows, and builds the question dialog and the death
 * screen. `MakeWindow` sizes a window by its number of rows, and `Cell` and `FooterCell` place
 * controls in it by the same measures, so the constants have to change together. The dialog uses
 * that layout, while the death screen fills its parent and places its parts around the centre.
 */
#include "content/shell/Windows.h"

#include "game/core/DialogPopup.h"
#include "game/shell/MainNavigationController.h"
#include "game/shell/PlayerDeathScreen.h"

namespace Rubbleyard {
namespace WindowLayout {
namespace {

// The gap here adds to the one that ends the last row, so the buttons stand two gaps below the
// controls.
constexpr float FooterHeight = Theme::Target + Theme::Gap + Padding;

/// Columns `first` and the following of `of` equal ones, at the top or bottom edge.
UiBox Columns(int first, int count, int of, float edge, float offset) {
    const Vec2 shares = Vec2(first, first + count) / static_cast<float>(of);
    // Half a gap less than the padding, because each column also gives up half a gap on either
    // side. At the window's edge the two add up to exactly `Padding`.
    const float inset = Padding - Theme::Gap / 2;
    // Moves a boundary inwards in proportion to its distance from the middle: by `inset` at share
    // 0, by nothing at 0.5 and by `-inset` at 1. Neighbouring columns share a boundary and so move
    // together, which keeps equal widths and one gap between them.
    const Vec2 shift = inset * (1.0f - 2.0f * shares);
    return {{shares.x, edge},
            {shares.y, edge},
            {(shift.x + shift.y) / 2, offset},
            {shift.y - shift.x - Theme::Gap, Theme::Target}};
}

}  // namespace

// `rows` may be a fraction, as in the dialog's 1.2, which adds a fifth of a row as spare room. The
// window sits half a banner's height below the centre, in the middle of what the banner leaves
// free.
UiText& MakeWindow(View& view, std::string title, float width, float rows) {
    view.transition = ViewTransition::Grow;
    const Vec2 size(width, TitleHeight + rows * RowPitch + FooterHeight);
    const Vec2 belowBanner(0, -Theme::BannerSize.y / 2);
    SceneObject& window =
        Ui::MakePanel(SetBox(view.Object(), UiBox::At(Anchor::Center, belowBanner, size)), Theme::Window);
    return Ui::AddLabel(
        window, "Title", UiBox::Row(0, TitleHeight, Padding),
        {.text = std::move(title), .size = Theme::TitleSize, .style = FontStyle::Bold, .alignment = Anchor::Left});
}

// Measured down from the top edge to the middle of the control, hence the negative offset. Row 0
// begins right under the title, and `column + columns` must not exceed 3.
UiBox Cell(int row, int column, int columns) {
    return Columns(column, columns, 3, 1, -TitleHeight - static_cast<float>(row) * RowPitch - Theme::Target / 2);
}

// Measured up from the bottom edge, so the buttons keep their place however many rows the window
// has.
UiBox FooterCell(int column, int of) {
    return Columns(column, 1, of, 0, Padding + Theme::Target / 2);
}

void AddCaption(SceneObject& window, const UiBox& box, std::string text) {
    Ui::AddLabel(window, "Caption", box,
                 {.text = std::move(text), .alignment = Anchor::Left, .color = Theme::TextMuted});
}

}  // namespace WindowLayout

namespace {

using namespace WindowLayout;
using enum Ui::ButtonLook;

View& BuildDialog(SceneObject& root) {
    DialogPopup& dialog = root.Add<DialogPopup>();
    // The title and the question start out empty; the dialog holds both labels so that it can fill
    // them in for each use.
    dialog.m_title = MakeWindow(dialog, "", 600, 1.2f);
    dialog.m_context = Ui::AddLabel(root, "Question", UiBox::Row(TitleHeight, RowPitch, Padding),
                                    {.alignment = Anchor::TopLeft, .color = Theme::TextMuted, .wrap = true});
    Ui::AddTextButton(root, "No", FooterCell(0, 2), {.text = "No", .look = Raised, .keys = {Key::Escape}})
        .onClick.Add(dialog, &DialogPopup::Cancel);
    Ui::AddTextButton(root, "Yes", FooterCell(1, 2), {.text = "Yes", .look = Accent, .keys = {Key::Enter}})
        .onClick.Add(dialog, &DialogPopup::Ok);
    return dialog;
}

View& BuildDeathScreen(SceneObject& root) {
    // The centres of the two buttons are 300 apart, which leaves 20 between buttons of this width.
    constexpr Vec2 ButtonSize{280, 80};
    PlayerDeathScreen& screen = SetBox(root, UiBox::Fill()).Add<PlayerDeathScreen>();
    root.Add<UiImage>().sprite = Sprite::Box().Graded(Color::Hex(0x5c0f16, 0.7f), Color::Hex(0x12060a, 0.94f));
    Ui::AddImage(root, "Heart", UiBox::At(Anchor::Center, {0, 160}, Vec2(128)), Icons::Dead, Theme::Danger);
    Ui::AddLabel(root, "Title", UiBox::At(Anchor::Center, {0, 50}, {800, 90}),
                 {.text = "You died", .size = 72, .style = FontStyle::Bold, .shadow = true});
    Ui::AddLabel(root, "Hint", UiBox::At(Anchor::Center, {0, -20}, {800, 40}),
                 {.text = "Get back up, and everything is as you left it.", .color = Theme::TextMuted});
    Ui::AddTextButton(root, "Quit", UiBox::At(Anchor::Center, {-150, -130}, ButtonSize),
                      {.icon = Icons::Home, .text = "Quit", .look = Raised})
        .onClick.Add(screen, &PlayerDeathScreen::Quit);
    Ui::AddTextButton(root, "Respawn", UiBox::At(Anchor::Center, {150, -130}, ButtonSize),
                      {.icon = Icons::Video, .text = "Respawn", .look = Accent, .keys = {Key::Enter}})
        .onClick.Add(screen, &PlayerDeathScreen::Respawn);
    return screen;
}

}  // namespace

Template<View> DialogWindow() {
    return {UIName::Dialog, BuildDialog};
}

Template<View> DeathScreen() {
    return {UIName::DeathScreen, BuildDeathScreen};
}

}  // namespace Rubbleyard
