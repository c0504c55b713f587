/*
 * Computes a strip of square stamps from formulas and translates places within them into texture
 * coordinates. MakeStampAtlas evaluates TexelAt for each pixel, with a stamp's enum value as its
 * position in the strip. StampCoordinates finds the cell by the same value, so both depend on the
 * same `StampSize` and order.
 */
#include "engine/render/gl/StampAtlas.h"

namespace Rubbleyard {
namespace {

constexpr int StampSize = 128;
constexpr Int2 AtlasSize{StampSize * StampCount, StampSize};

struct Texel {
    float alpha = 1;
    float brightness = 1;
};

float Square(float value) {
    return value * value;
}

/// Overlapping balls, each lit from the upper left; the one that bulges furthest at a point is seen there.
Texel PuffAt(const Vec2& point) {
    constexpr std::array<Vec3, 7> Balls{{{0, -0.02f, 0.62f},
                                         {-0.48f, -0.2f, 0.44f},
                                         {0.5f, -0.16f, 0.43f},
                                         {-0.3f, 0.42f, 0.42f},
                                         {0.28f, 0.47f, 0.45f},
                                         {0.2f, -0.52f, 0.4f},
                                         {-0.22f, -0.56f, 0.34f}}};
    constexpr Vec2 TowardsLight{-0.35f, 0.9f};
    constexpr float RimWidth = 0.16f;
    float alpha = 0;
    // The tiny start avoids a division by zero at points outside all the balls.
    float weights = 1e-6f;
    float light = 0;
    for (const Vec3& ball : Balls) {
        const Vec2 offset = point - Vec2(ball);
        const float inside = std::max(ball.z - Length(offset), 0.0f);
        alpha = std::max(alpha, glm::smoothstep(0.0f, RimWidth, inside));
        // Light is averaged by squared depth inside each ball, so the deepest dominates while
        // seams stay soft: depths of 0.3 and 0.1 weigh 0.09 and 0.01, or 90% and 10%.
        weights += Square(inside);
        light += Square(inside) * Dot(offset / ball.z, TowardsLight);
    }
    return {alpha, Clamp01(0.88f + 0.13f * light / weights + 0.13f * Dot(point, TowardsLight))};
}

/// `point` runs from -1 to 1 both ways.
Texel TexelAt(Stamp stamp, const Vec2& point) {
    const float radius = Length(point);
    const float falloff = Clamp01(1 - radius);
    switch (stamp) {
        case Stamp::Solid: return {};
        case Stamp::Glow: return {Square(Clamp01(1 - Square(radius)))};
        case Stamp::Puff: return PuffAt(point);
        // Peaks at a radius of 0.92, with a long slope inside and a steep one outside.
        case Stamp::Ring: return {Square(InverseLerp(0.6f, 0.92f, radius)) * InverseLerp(1, 0.92f, radius)};
        case Stamp::Star: {
            // The sum stays below 1 only near the axes, which makes four thin rays. At (0.25,
            // 0.25) it is exactly 1, so just the round core, about 0.26, is left.
            const float offRay = std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y));
            return {Clamp01(Clamp01(1 - offRay) * 3.5f + Square(Square(falloff)) * 1.5f)};
        }
        // Ignores y, so that a beam keeps its strength along its whole length.
        case Stamp::Beam: return {Square(Clamp01(1 - Square(point.x)))};
    }
    return {};
}

}  // namespace

Gl::Texture MakeStampAtlas() {
    std::vector<Color32> pixels;
    for (int y = 0; y < AtlasSize.y; ++y) {
        for (int x = 0; x < AtlasSize.x; ++x) {
            // Column 0 maps to -1 and column 127 to 1, so the shape spans texel centres, as
            // StampCoordinates expects.
            const Vec2 point = Vec2(x % StampSize, y) * (2.0f / (StampSize - 1)) - 1.0f;
            const auto [alpha, brightness] = TexelAt(static_cast<Stamp>(x / StampSize), point);
            pixels.push_back(Color32::From(Color::White.Shaded(brightness * alpha).WithAlpha(alpha)));
        }
    }
    return Gl::MakeTexture({.size = AtlasSize, .pixels = pixels.data()});
}

// For the stamp with value 1, place 0 lands on column 128.5 and place 1 on 255.5, before the
// division by the atlas size.
Vec2 StampCoordinates(Stamp stamp, const Vec2& place) {
    // From the centre of the first texel to that of the last, so that no neighbour bleeds in.
    return (Vec2(static_cast<int>(stamp) * StampSize, 0) + 0.5f + place * (StampSize - 1.0f)) / Vec2(AtlasSize);
}

}  // namespace Rubbleyard
