#pragma once

#include <string>
#include <vector>

#include "engine/host/FramePainter.h"
#include "engine/host/Window.h"
#include "engine/math/Color.h"

namespace Rubbleyard {

/// What the screen showed.
struct ScreenPicture {
    Int2 size;
    /// Rows from the bottom up.
    std::vector<Color32> pixels;

    /// The pixel at a screen position, or the nearest one.
    Color32 At(const Vec2& position) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

/// Draws the current world with no display, in place of a window.
class ScreenCapture {
public:
    explicit ScreenCapture(Int2 size) : window({.size = size, .offscreen = true}) {}

    Int2 Size() const { return window.Size(); }
    ScreenPicture Take();
    /// Of the latest picture.
    const RenderStats& Stats() const { return painter.Stats(); }

private:
    Window window;
    FramePainter painter;
};

}  // namespace Rubbleyard
