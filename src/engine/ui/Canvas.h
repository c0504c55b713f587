#pragma once

#include "engine/ui/UiRect.h"

namespace Rubbleyard {

/// The root of a tree of UI objects. It covers the screen wherever it hangs, even below another canvas. Children are
/// drawn over their parent, and later siblings over earlier ones.
class Canvas final : public Component {
public:
    /// A canvas is this many units high and at least `NarrowestWidth` wide; on a 16:9 screen, 1280.
    static constexpr float Height = 720;
    static constexpr float NarrowestWidth = 960;

    /// Higher is drawn later and touched first; among equals, the one enabled last.
    int sortOrder = 0;

    /// Pixels for each canvas unit.
    static float ScaleFactor();
    static UiFrame ScreenFrame();

    void OnEnable() override;
    void OnDisable() override;
};

/// Fades its object and all below it, or lets pointers pass through them.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool takesPointers = true;
};

/// Confines what is below its object to the shape of that object's image.
class UiMask final : public Component {
public:
    bool showsImage = false;
};

}  // namespace Rubbleyard
