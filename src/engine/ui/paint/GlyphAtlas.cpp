/*
 * Packs rasterised glyphs into one square texture, in shelves that fill from left to right. `Find`
 * returns a known glyph at once; otherwise it rasterises the glyph, uploads it at the cursor and
 * remembers where it lies. Glyphs are not evicted singly: `Clear` forgets them all, and with that
 * the pointers from `Find` become invalid.
 */
#include "engine/ui/paint/GlyphAtlas.h"

#include <algorithm>

namespace Rubbleyard {
namespace {

constexpr int Side = 2048;
/// Empty texels around each glyph, so that filtering never reads a neighbour.
constexpr int Border = 1;

GlyphBitmap Bordered(const GlyphBitmap& bitmap) {
    const Int2 size = bitmap.size + 2 * Border;
    GlyphBitmap bordered{size, bitmap.offset - Border,
                         std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y))};
    for (int row = 0; row < bitmap.size.y; ++row) {
        std::copy_n(bitmap.coverage.begin() + row * bitmap.size.x, bitmap.size.x,
                    bordered.coverage.begin() + (row + Border) * size.x + Border);
    }
    return bordered;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : texture(Gl::MakeTexture({.size = Int2(Side), .format = GL_R8})) {}

const AtlasGlyph* GlyphAtlas::Find(const GlyphKey& key) {
    if (const auto known = glyphs.find(key); known != glyphs.end()) return &known->second;

    const float shift = static_cast<float>(key.phase) / GlyphKey::Phases;
    const GlyphBitmap bitmap = Bordered(Font::Get(key.face).Rasterize(key.character, key.pixelSize, shift));
    const Int2 size = bitmap.size;
    // The next shelf starts past the tallest glyph of this one: after glyphs 20 and 26 texels high
    // at y 0, it starts at y 26.
    if (cursor.x + size.x > Side) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + size.y > Side) return nullptr;

    glBindTexture(GL_TEXTURE_2D, texture);
    // The rows are packed without padding, while OpenGL by default expects each to start at a
    // multiple of 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor.x, cursor.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                    bitmap.coverage.data());

    const auto uv = [this](int x, int y) { return Vec2(cursor + Int2(x, y)) / static_cast<float>(Side); };
    // The bitmap's first row is its top one, so the bottom left corner has the larger v.
    const AtlasGlyph glyph{bitmap.offset, bitmap.offset + size, uv(0, size.y), uv(size.x, 0)};
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return &(glyphs[key] = glyph);
}

void GlyphAtlas::Clear() {
    glyphs.clear();
    cursor = {};
    shelfHeight = 0;
}

}  // namespace Rubbleyard
