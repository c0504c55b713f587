#pragma once

#include <string>

#include "engine/ui/UiGraphic.h"

namespace Rubbleyard {

enum class FontStyle { Normal, Bold };

/// A label. Unlike an image it declines pointers unless told otherwise.
class UiText final : public UiGraphic {
public:
    UiText() { takesPointers = false; }

    /// UTF-8; a line feed starts a new line.
    std::string text;
    /// The height of the em, in canvas units.
    float fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    Anchor alignment = Anchor::Center;
    /// Breaks lines between words at the rectangle's width.
    bool wrap = false;
    /// Uses a smaller size where the text would not fit the rectangle.
    bool shrinkToFit = true;
    /// Keeps the text legible over the scene.
    bool shadow = false;
};

}  // namespace Rubbleyard
