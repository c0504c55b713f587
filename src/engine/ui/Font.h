#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"

namespace Rubbleyard {

enum class FontFace { Regular, Bold, Icons };

struct GlyphBitmap {
    Int2 size;
    /// The bottom left corner, in pixels from the pen on the baseline, with y up.
    Int2 offset;
    /// Rows from the top.
    std::vector<std::uint8_t> coverage;
};

/// A typeface of the app package. Measures are in ems.
class Font {
public:
    /// The height of Inter's capitals, by which lines are centred.
    static constexpr float CapHeight = 0.727f;
    static constexpr float LineHeight = 1.3f;

    /// Throws when the package lacks the file.
    static const Font& Get(FontFace face);
    ~Font();

    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    /// With an em of `pixelSize`, and the pen `shift` of a pixel to the right.
    GlyphBitmap Rasterize(char32_t character, int pixelSize, float shift = 0) const;

private:
    explicit Font(const char* path);

    struct Data;
    std::unique_ptr<Data> data;
};

}  // namespace Rubbleyard
