/*
 * Crosshair pictures are drawn from distances: a `Strokes` function tells how far a pixel is from
 * the nearest line, and `AddCrosshair` turns that into coverage with soft edges and adds a dark
 * rim.
 */
#include "content/weapons/WeaponKit.h"
#include "kit/AssetList.h"

namespace Rubbleyard {
namespace {

constexpr int Side = 96;
constexpr float HalfStroke = 3.5f;
constexpr int RimWidth = 3;
constexpr Color RimColor{0, 0, 0, 0.7f};

/// Pixels from a point, given from the middle of the picture, to the nearest stroke's centre line.
using Strokes = float (*)(const Vec2& point);

float DotStrokes(const Vec2& point) {
    // Taking 1 off makes this lone dot a pixel larger in radius than the dots inside the cross and
    // the ring.
    return Length(point) - 1;
}

float CrossStrokes(const Vec2& point) {
    // Folding lays all four arms onto one, from 20 to 38 along x: the point (-3, -30) becomes (30,
    // 3), which is 3 from the line.
    const Vec2 folded{std::max(std::abs(point.x), std::abs(point.y)), std::min(std::abs(point.x), std::abs(point.y))};
    return std::min(Length(point), Distance(folded, Vec2(std::clamp(folded.x, 20.0f, 38.0f), 0)));
}

float RingStrokes(const Vec2& point) {
    // The added half pixel thins the ring on both sides.
    return std::min(Length(point), std::abs(Length(point) - 40) + 0.5f);
}

void AddCrosshair(AssetList& assets, const Sprite& sprite, Strokes strokes) {
    assets.AddFile(sprite.path, [strokes] {
        Picture picture{Int2(Side)};
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                const Vec2 point = Vec2(x, y) - (Side - 1) / 2.0f;
                // Full up to a distance of 3, nothing from 4 on, and a fade between.
                picture.At(x, y) = Color::White * Clamp01(HalfStroke + 0.5f - strokes(point));
            }
        }
        return picture.Outlined(RimWidth, RimColor).ToPng();
    });
}

}  // namespace

void AddCrosshairs(AssetList& assets) {
    AddCrosshair(assets, Crosshairs::Dot, DotStrokes);
    AddCrosshair(assets, Crosshairs::Cross, CrossStrokes);
    AddCrosshair(assets, Crosshairs::Ring, RingStrokes);
}

}  // namespace Rubbleyard
