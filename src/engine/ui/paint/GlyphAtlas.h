#pragma once

#include <compare>
#include <map>

#include "engine/render/gl/Gl.h"
#include "engine/ui/Font.h"

namespace Rubbleyard {

struct GlyphKey {
    /// Glyphs are kept at this many positions within a pixel, which keeps the spacing of small text even.
    static constexpr int Phases = 3;

    FontFace face;
    char32_t character;
    int pixelSize;
    int phase = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

struct AtlasGlyph {
    /// The bottom left and top right corners: in pixels from the pen, and in the texture.
    Vec2 min;
    Vec2 max;
    Vec2 uvMin;
    Vec2 uvMax;
};

/// One texture, with coverage in its red channel, that takes glyphs as they are first needed.
class GlyphAtlas {
public:
    /// Larger glyphs are drawn stretched.
    static constexpr int LargestPixelSize = 400;

    GlyphAtlas();

    GLuint Texture() const { return texture; }
    /// Null when there is no room left: draw what uses the atlas, `Clear` it and ask again.
    const AtlasGlyph* Find(const GlyphKey& key);
    void Clear();

private:
    Gl::Texture texture;
    std::map<GlyphKey, AtlasGlyph> glyphs;
    Int2 cursor;
    int shelfHeight = 0;
};

}  // namespace Rubbleyard
