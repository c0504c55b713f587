/*
 * Builds a cover with a picture, a title, a progress bar and a label, and hands the parts that
 * change to a BuildEnvironmenScreen.
 */
#include "content/maps/ProgressScreen.h"

#include "content/ui/Widgets.h"
#include "content/voxels/ModelLibrary.h"
#include "game/sandbox/BuildEnvironmenScreen.h"

namespace Rubbleyard {

void CreateProgressScreen() {
    SceneObject& canvas = Ui::CreateCanvas("Progress", Theme::Order::Loading - 1);
    SceneObject& cover = Ui::AddGroup(canvas, "ProgressScreen");
    // Opaque, or the half-built map would show through.
    cover.Add<UiImage>().color = Theme::Window.WithAlpha(1);
    const auto row = [](float height, const Vec2& size) { return UiBox::At(Anchor::Center, {0, height}, size); };
    Ui::AddImage(cover, "Picture", row(110, {192, 192}), IconOf("Shop"));
    Ui::AddLabel(cover, "Title", row(-20, {700, 50}),
                 {.text = "Stacking the bricks", .size = Theme::TitleSize, .style = FontStyle::Bold});

    // It sits on the canvas, not on the cover, so switching the cover off would leave the
    // component itself on.
    auto& screen = canvas.Add<BuildEnvironmenScreen>();
    screen.loadObject = cover;
    screen.filledImage = Ui::AddProgressBar(cover, "Bar", row(-80, {520, 20}));
    screen.filledImage->SetFill(0);
    screen.loadingText =
        Ui::AddLabel(cover, "Share", row(-122, {520, 36}), {.text = "LOADING ..", .color = Theme::TextMuted});
}

}  // namespace Rubbleyard
