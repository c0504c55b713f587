/*
 * Builds a canvas with a single label on creation, then rewrites the label's size, place, style
 * and text on each update, so a change to the public fields shows at the next one.
 */
#include "game/shell/quality/Display_FPS.h"

#include <fmt/core.h>

#include "engine/render/Display.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace Rubbleyard {
namespace {

constexpr float Smoothing = 0.1f;
constexpr int BandsInScreenHeight = 15;

}  // namespace

void Display_FPS::OnCreate() {
    overlay = Object().AddChild("FrameTime");
    overlay->Add<Canvas>().sortOrder = Topmost;
    label = overlay->AddChild("Label").Add<UiText>();
    label->shadow = true;
    label->shrinkToFit = false;
}

void Display_FPS::SetSortOrder(int order) {
    overlay->Require<Canvas>().sortOrder = order;
}

void Display_FPS::OnUpdate() {
    // Goes a tenth of the way to the newest frame time: from 0.020 s, a frame of 0.030 s gives
    // 0.021 s.
    deltaTime += (Time::RealDelta() - deltaTime) * Smoothing;

    const int pixels = Use<Display>().WindowSize().y / BandsInScreenHeight;
    label->fontSize = static_cast<float>(pixels) / Canvas::ScaleFactor();
    SetBox(label->Object(), UiBox::Row(bandTop, label->fontSize, bandSides));
    label->color = color;
    label->alignment = alignment;
    label->fontStyle = fontStyle;
    label->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}

}  // namespace Rubbleyard
