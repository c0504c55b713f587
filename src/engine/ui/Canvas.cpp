/*
 * Fits the canvas units to the window and keeps the enabled canvases listed in `UiSystem`.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Display.h"
#include "engine/ui/UiSystem.h"

namespace Rubbleyard {

float Canvas::ScaleFactor() {
    const Vec2 screen = Use<Display>().WindowSize();
    // The smaller ratio keeps both minimums on the screen: 1920 by 1080 gives 1.5, while 960 by
    // 1440 gives 1 and so a canvas 1440 units high.
    return std::min(screen.y / Height, screen.x / NarrowestWidth);
}

UiFrame Canvas::ScreenFrame() {
    const Vec2 screen = Use<Display>().WindowSize();
    const float scale = ScaleFactor();
    return {screen / scale, screen / 2.0f, {scale, 0}, {0, scale}};
}

void Canvas::OnEnable() {
    Use<UiSystem>().canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase(Use<UiSystem>().canvases, Ref(this));
}

}  // namespace Rubbleyard
