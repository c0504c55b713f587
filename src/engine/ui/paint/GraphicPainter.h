#pragma once

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/paint/GlyphAtlas.h"
#include "engine/ui/paint/PictureCache.h"
#include "engine/ui/paint/UiBatch.h"

namespace Rubbleyard {

/// Turns images and labels into triangles.
class GraphicPainter {
public:
    void Begin();
    void Paint(const UiGraphic& graphic, const UiFrame& frame, const Color& color, StencilState stencil);
    void End() { batch.End(); }

private:
    /// A rectangle of a frame, with the part of a texture that it shows.
    struct Patch {
        UiFrame frame;
        Vec2 uvMin{0, 1};
        Vec2 uvMax{1, 0};
    };

    void PaintImage(const UiImage& image, const UiFrame& frame, const Color& color, StencilState stencil);
    void PaintPatch(const UiImage& image, const Patch& patch, const Color& color, const BatchState& state);
    void PaintText(const UiText& label, const UiFrame& frame, const Color& color, StencilState stencil);
    /// The glyph with an em of `size` units and its pen at `pen`.
    Patch GlyphPatch(FontFace face, char32_t character, float size, const UiFrame& frame, const Vec2& pen);

    UiBatch batch;
    GlyphAtlas atlas;
    PictureCache pictures;
    float canvasScale = 1;
};

}  // namespace Rubbleyard
