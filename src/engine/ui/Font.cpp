/*
 * Loads typefaces from the package and measures and draws their characters with stb_truetype. The
 * fonts are shared, and the loaded data is only read after construction.
 */
#include "engine/ui/Font.h"

#include <stdexcept>

#include <stb_truetype.h>

#include "engine/storage/Package.h"

namespace Rubbleyard {

// `info` points into the bytes of `file`, so these must stay unchanged for as long as it is used.
struct Font::Data {
    std::vector<std::uint8_t> file;
    stbtt_fontinfo info{};
    float emsPerUnit = 0;
};

const Font& Font::Get(FontFace face) {
    // The order must match `FontFace`, whose value is the index. The first call loads all of them,
    // so one unusable file makes it throw whichever face was asked for.
    static const Font fonts[]{Font("Fonts/Inter-Regular.otf"), Font("Fonts/Inter-Bold.otf"),
                              Font("Fonts/MaterialIcons-Regular.ttf")};
    return fonts[static_cast<std::size_t>(face)];
}

Font::Font(const char* path) : data(std::make_unique<Data>()) {
    data->file = Package().ReadBytes(path).value_or(std::vector<std::uint8_t>());
    if (data->file.empty() || !stbtt_InitFont(&data->info, data->file.data(), 0)) {
        throw std::runtime_error(std::string("the app package has no usable ") + path);
    }
    data->emsPerUnit = stbtt_ScaleForMappingEmToPixels(&data->info, 1);
}

// Defined here because `unique_ptr` needs the complete `Data` to delete it.
Font::~Font() = default;

float Font::Advance(char32_t character) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&data->info, static_cast<int>(character), &advance, nullptr);
    return static_cast<float>(advance) * data->emsPerUnit;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const int units = stbtt_GetCodepointKernAdvance(&data->info, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(units) * data->emsPerUnit;
}

GlyphBitmap Font::Rasterize(char32_t character, int pixelSize, float shift) const {
    const int glyph = stbtt_FindGlyphIndex(&data->info, static_cast<int>(character));
    const float scale = data->emsPerUnit * static_cast<float>(pixelSize);
    Int2 min;
    Int2 max;
    // The box and the drawing must use the same scale and shift, or the glyph would not fit its
    // bitmap.
    stbtt_GetGlyphBitmapBoxSubpixel(&data->info, glyph, scale, scale, shift, 0, &min.x, &min.y, &max.x, &max.y);

    const Int2 size = max - min;
    // The library's y runs down: a box from -10 to 2 ends 2 pixels below the baseline, which makes
    // the offset -2.
    GlyphBitmap bitmap{size, {min.x, -max.y}, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y))};
    stbtt_MakeGlyphBitmapSubpixel(&data->info, bitmap.coverage.data(), size.x, size.y, size.x, scale, scale, shift, 0,
                                  glyph);
    return bitmap;
}

}  // namespace Rubbleyard
