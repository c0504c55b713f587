/*
 * Composes pictures and encodes them as PNG. Pixels are held multiplied by their alpha, which lets
 * `Over` blend with one addition, whereas the colours passed to `Outlined` and `Underlay` are
 * straight. `ToPng` undoes the multiplication at the very end, because PNG stores straight
 * colours.
 */
#include "kit/Picture.h"

#include <stdexcept>

#include <stb_image_write.h>

namespace Rubbleyard {
namespace {

Color Over(const Color& front, const Color& straightBack) {
    // Raising the back's alpha to 1 first lets one factor scale colour and alpha together. A front
    // and a back of alpha 0.5 give 0.5 + 0.5 * 0.5 = 0.75.
    return front + straightBack.WithAlpha(1) * (straightBack.a * (1 - front.a));
}

}  // namespace

// Reads only this picture and writes only the copy, so a finished rim pixel never grows a rim
// itself. The size stays the same, so a rim is cut off at the border.
Picture Picture::Outlined(int width, const Color& color) const {
    Picture outlined(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Nothing shows through a solid pixel, so its neighbours need no look.
            outlined.At(x, y) = At(x, y);
            if (At(x, y).a >= 1) continue;
            float cover = 0;
            for (int nearY = std::max(y - width, 0); nearY <= std::min(y + width, size.y - 1); ++nearY) {
                for (int nearX = std::max(x - width, 0); nearX <= std::min(x + width, size.x - 1); ++nearX) {
                    const float alpha = At(nearX, nearY).a;
                    // The reach is at most 1, so this neighbour cannot raise the cover.
                    if (alpha <= cover) continue;
                    // Full up to `width` away, then fading over one pixel for a smooth edge. At
                    // width 2, an offset of (2, 0) gives 1 and (2, 2) gives 3 - 2.83 = 0.17.
                    const float reach = Clamp01(static_cast<float>(width + 1) - Length(Vec2(nearX - x, nearY - y)));
                    cover = std::max(cover, alpha * reach);
                }
            }
            outlined.At(x, y) = Over(At(x, y), color.WithAlpha(color.a * cover));
        }
    }
    return outlined;
}

void Picture::Paste(const Picture& other, const Int2& at) {
    // Replaces pixels without blending. Nothing is clipped, so `other` must fit inside at that
    // place.
    for (int y = 0; y < other.size.y; ++y) std::copy_n(&other.At(0, y), other.size.x, &At(at.x, at.y + y));
}

void Picture::Underlay(const Color& color) {
    for (Color& pixel : pixels) pixel = Over(pixel, color);
}

Bytes Picture::ToPng() const {
    std::vector<Color32> straight;
    straight.reserve(pixels.size());
    // Clear pixels are white, as the rim is, so that filtering gives it no dark fringe.
    for (const Color& pixel : pixels) {
        straight.push_back(Color32::From(pixel.a > 0 ? pixel.Shaded(1 / pixel.a) : Color::White.WithAlpha(0)));
    }

    Bytes png;
    const auto append = [](void* context, void* data, int count) {
        // The encoder may deliver its output in several pieces, so each goes at the end.
        auto& out = *static_cast<Bytes*>(context);
        const auto* first = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), first, first + count);
    };
    constexpr int Channels = 4;
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, Channels, straight.data(), size.x * Channels)) {
        throw std::runtime_error("A picture could not be encoded");
    }
    return png;
}

}  // namespace Rubbleyard
