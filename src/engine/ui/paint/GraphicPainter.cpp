/*
 * Turns each graphic into textured or shaded fans for the batch. `Paint` picks the path by type:
 * images become a shape, an icon glyph or a picture and end in `PaintPatch`, while labels are laid
 * out and added glyph by glyph. Both get their glyphs from `GlyphPatch`, which may flush the batch
 * and empty the atlas, so a patch has to be added before the next one is asked for. `Begin` comes
 * first, as glyph sizes depend on the scale that it reads.
 */
#include "engine/ui/paint/GraphicPainter.h"

#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"

namespace Rubbleyard {
namespace {

/// Clockwise from the top right, in half sizes.
constexpr std::array<Vec2, 4> Corners{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
constexpr Color ShadowColor{0, 0, 0, 0.55f};
/// In ems.
constexpr Vec2 ShadowOffset{0.04f, -0.07f};

/// The part of the square from -1 to 1 that is filled, as a fan.
std::vector<Vec2> FilledPart(FillMethod method, float fill) {
    // Maps the share to the square's axis: a fill of 0.25 puts the edge at -0.5.
    const float edge = 2 * fill - 1;
    if (fill >= 1) return {Corners.begin(), Corners.end()};
    if (method == FillMethod::Horizontal) return {{edge, 1}, {edge, -1}, {-1, -1}, {-1, 1}};
    if (method == FillMethod::Vertical) return {{1, edge}, {1, -1}, {-1, -1}, {-1, edge}};

    std::vector<Vec2> fan{{0, 0}, {0, 1}};
    // The corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn, so rounding gives the number that the
    // hand has passed. A fill of 0.3 gives 1.2, hence one corner, and the hand is then stretched
    // from (0.95, -0.31) to the square's rim at about (1, -0.32).
    fan.insert(fan.end(), Corners.begin(), Corners.begin() + std::lround(fill * Corners.size()));
    const Vec2 hand(std::sin(2 * Pi * fill), std::cos(2 * Pi * fill));
    fan.push_back(hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    return fan;
}

/// The rectangle within a stroked shape that its stroke stays clear of, in half sizes, so that the rim of a large panel
/// need not shade all of it. `edge` is as in `UiVertex`.
Vec2 HoleIn(const Vec2& halfSize, const Vec3& edge) {
    // A rounded corner cuts about 0.29 of its radius into the square along each axis, so this is
    // rounded up.
    constexpr float CornerIntrusion = 0.3f;
    constexpr float SoftEdge = 1;
    // With a half size of 100, a stroke of 4 and a radius of 10, the hole reaches to 1 - (4 + 1 +
    // 3) / 100 = 0.92. Zero means that there is no hole.
    return edge.y > 0 ? 1.0f - (edge.y + SoftEdge + edge.x * CornerIntrusion) / halfSize : Vec2();
}

}  // namespace

void GraphicPainter::Begin() {
    canvasScale = Canvas::ScaleFactor();
    batch.Begin(Use<Display>().WindowSize());
}

void GraphicPainter::Paint(const UiGraphic& graphic, const UiFrame& frame, const Color& color, StencilState stencil) {
    if (color.a <= 0) return;
    if (const auto* image = dynamic_cast<const UiImage*>(&graphic)) PaintImage(*image, frame, color, stencil);
    if (const auto* label = dynamic_cast<const UiText*>(&graphic)) PaintText(*label, frame, color, stencil);
}

void GraphicPainter::PaintImage(const UiImage& image, const UiFrame& frame, const Color& color, StencilState stencil) {
    const Sprite& sprite = image.sprite;
    if (!sprite || image.Fill() <= 0 || frame.size.x <= 0 || frame.size.y <= 0) return;

    if (sprite.isShape) return PaintPatch(image, {frame}, color, {UiBrush::Shape, 0, stencil});
    if (sprite.glyph) {
        const float side = std::min(frame.size.x, frame.size.y);
        // The pen goes to the bottom left of a centred square, whose side is the frame's shorter
        // one.
        const Patch patch = GlyphPatch(FontFace::Icons, sprite.glyph, side, frame, Vec2(-side / 2));
        return PaintPatch(image, patch, color, {UiBrush::Glyph, atlas.Texture(), stencil});
    }

    const PictureCache::Entry* picture = pictures.Find(sprite.path);
    if (!picture) return;
    Patch patch{frame};
    const Vec2 zoom = frame.size / picture->size;
    // A picture of 200 by 100 in a frame of 100 by 100 has a zoom of (0.5, 1) and is shown at 100
    // by 50.
    if (image.fit == ImageFit::Contain) patch.frame.size = picture->size * std::min(zoom.x, zoom.y);
    if (image.fit == ImageFit::Cover) {
        // For the same picture this is (0.25, -0.5), so u runs from 0.25 to 0.75 and the sides are
        // cropped. The minus sign keeps v running downwards, as in the default patch.
        const Vec2 halfShown = zoom / std::max(zoom.x, zoom.y) * Vec2(0.5f, -0.5f);
        patch.uvMin = 0.5f - halfShown;
        patch.uvMax = 0.5f + halfShown;
    }
    PaintPatch(image, patch, color, {UiBrush::Picture, picture->texture, stencil});
}

void GraphicPainter::PaintPatch(const UiImage& image, const Patch& patch, const Color& color, const BatchState& state) {
    const Sprite& sprite = image.sprite;
    UiFrame frame = patch.frame;
    float fill = image.Fill();
    if (sprite.isShape && image.fillMethod == FillMethod::Horizontal) {
        // A bar gets shorter instead of being cut, and so keeps its round end.
        frame.center = frame.ToScreen({frame.size.x * (fill - 1) / 2, 0});
        // Filling 0.25 of a bar 200 wide moves its centre 75 to the left and leaves a width of 50.
        // The fill becomes 1, so that the bar is not cut a second time below.
        frame.size.x *= std::exchange(fill, 1);
    }

    const Vec2 pixelsPerUnit(Length(frame.right), Length(frame.up));
    const Vec2 halfSize = frame.size / 2.0f * pixelsPerUnit;
    if (halfSize.x <= 0 || halfSize.y <= 0) return;
    Vec3 edge = Vec3(sprite.cornerRadius, sprite.stroke, sprite.blur) * pixelsPerUnit.y;
    // A radius beyond half the shorter side would break the distance formula of the shader; at
    // this limit the ends are half circles.
    edge.x = std::min({edge.x, halfSize.x, halfSize.y});
    // One more pixel all round leaves room for a shape's soft edge.
    const Vec2 reach = sprite.isShape ? (halfSize + 1.0f) / halfSize : Vec2(1);

    const auto addFan = [&](const std::vector<Vec2>& corners) {
        std::vector<UiVertex> fan;
        for (const Vec2& corner : corners) {
            const Vec2 point = corner * reach;
            // Taken before `reach` is applied, so that texture and gradient run from 0 to 1 over
            // the corners of the full square.
            const Vec2 share = (corner + 1.0f) / 2.0f;
            fan.push_back({frame.ToScreen(point * frame.size / 2.0f), glm::mix(patch.uvMin, patch.uvMax, share),
                           point * halfSize, halfSize, edge,
                           Color32::From(color * Lerp(sprite.bottom, sprite.top, share.y))});
        }
        batch.AddFan(state, fan);
    };
    // `addFan` multiplies each corner by `reach`, so the hole is divided by it first.
    const Vec2 hole = HoleIn(halfSize, edge) / reach;
    if (fill < 1 || std::min(hole.x, hole.y) <= 0) return addFan(FilledPart(image.fillMethod, fill));
    // Four trapezoids between the outer rectangle and the hole form the rim, and the empty middle
    // costs no shading.
    for (std::size_t side = 0; side < Corners.size(); ++side) {
        const Vec2& from = Corners[side];
        const Vec2& to = Corners[(side + 1) % Corners.size()];
        addFan({from, to, to * hole, from * hole});
    }
}

void GraphicPainter::PaintText(const UiText& label, const UiFrame& frame, const Color& color, StencilState stencil) {
    const TextLayout layout = LayOutText(label, frame.size);
    const auto paintGlyphs = [&](const Vec2& offset, const Color& ink) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // Added to the batch before the next glyph is requested, because that request may
            // clear the atlas and reuse these texels.
            const Patch patch = GlyphPatch(layout.face, glyph.character, layout.fontSize, frame, glyph.pen + offset);
            std::array<UiVertex, Corners.size()> quad;
            std::ranges::transform(Corners, quad.begin(), [&](const Vec2& corner) {
                return UiVertex{.position = patch.frame.ToScreen(corner * patch.frame.size / 2.0f),
                                .uv = glm::mix(patch.uvMin, patch.uvMax, (corner + 1.0f) / 2.0f),
                                .color = Color32::From(ink)};
            });
            batch.AddFan({UiBrush::Glyph, atlas.Texture(), stencil}, quad);
        }
    };
    // The whole shadow goes first, so that no glyph's shadow falls on its neighbour. It fades with
    // the text: at an alpha of 0.5 it has 0.275.
    if (label.shadow) paintGlyphs(ShadowOffset * layout.fontSize, ShadowColor.WithAlpha(ShadowColor.a * color.a));
    paintGlyphs({}, color);
}

GraphicPainter::Patch GraphicPainter::GlyphPatch(FontFace face, char32_t character, float size, const UiFrame& frame,
                                                 const Vec2& pen) {
    const int wanted = std::max(1, static_cast<int>(std::lround(size * canvasScale)));
    GlyphKey key{face, character, std::min(wanted, GlyphAtlas::LargestPixelSize)};
    // Makes up for the limited glyph size: if 600 pixels are wanted and 400 are rasterised, each
    // texel covers 1.5 pixels, which the canvas scale turns into units.
    const float unitsPerTexel = static_cast<float>(wanted) / static_cast<float>(key.pixelSize) / canvasScale;

    UiFrame placed = frame;
    placed.center = frame.ToScreen(pen);
    if (frame.right == Vec2(canvasScale, 0)) {
        // Neither scaled nor turned: texels can fall exactly on pixels.
        const float left = std::floor(placed.center.x);
        // A pen at x 10.7 is drawn from pixel 10 with phase 2, whose glyph was rasterised with a
        // shift of 2/3.
        key.phase = static_cast<int>((placed.center.x - left) * GlyphKey::Phases);
        placed.center = {left, std::round(placed.center.y)};
    }

    const AtlasGlyph* glyph = atlas.Find(key);
    if (!glyph) {
        // The waiting triangles refer to texels that are about to be overwritten, so they have to
        // be drawn before the atlas is cleared.
        batch.Flush();
        atlas.Clear();
        glyph = atlas.Find(key);
    }
    // The corners are relative to the pen, which is still the centre here; afterwards the centre
    // is that of the glyph's rectangle.
    placed.center = placed.ToScreen((glyph->min + glyph->max) / 2.0f * unitsPerTexel);
    placed.size = (glyph->max - glyph->min) * unitsPerTexel;
    return {placed, glyph->uvMin, glyph->uvMax};
}

}  // namespace Rubbleyard
