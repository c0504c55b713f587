#pragma once

#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/UiText.h"

namespace Rubbleyard {

struct PlacedGlyph {
    char32_t character;
    /// On the baseline, in canvas units from the centre of the rectangle.
    Vec2 pen;
};

struct TextLayout {
    FontFace face;
    /// After any shrinking.
    float fontSize;
    std::vector<PlacedGlyph> glyphs;
};

/// Breaks, shrinks and aligns a label's text in a rectangle of that size.
TextLayout LayOutText(const UiText& label, const Vec2& size);

}  // namespace Rubbleyard
