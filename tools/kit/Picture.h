#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "kit/Bytes.h"

namespace Rubbleyard {

/// Pixels in rows from the top, each colour already multiplied by its alpha.
class Picture {
public:
    explicit Picture(const Int2& pixelCount)
        : size(pixelCount), pixels(static_cast<std::size_t>(size.x * size.y), Color::Clear) {}

    Color& At(int x, int y) { return pixels[static_cast<std::size_t>(x + y * size.x)]; }
    const Color& At(int x, int y) const { return pixels[static_cast<std::size_t>(x + y * size.x)]; }

    /// A copy with a rim of `width` pixels around what is drawn.
    Picture Outlined(int width, const Color& color) const;
    /// Copies `other` in, with its top left corner at `at`.
    void Paste(const Picture& other, const Int2& at);
    /// Puts a colour behind all that is drawn.
    void Underlay(const Color& color);
    Bytes ToPng() const;

private:
    Int2 size;
    std::vector<Color> pixels;
};

}  // namespace Rubbleyard
