/*
 * Holds colours as floats for arithmetic and as bytes for storage, and converts between the two.
 * Float arithmetic is not clamped, so sums and shades may leave 0..1 until `Color32::From` brings
 * them back. The operators are what lets `Lerp`, and through it `Gradient`, work on colours.
 */
#pragma once

#include <cstdint>

#include "engine/math/Scalar.h"

namespace Rubbleyard {

/// An sRGB colour with straight alpha; channels run from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // Defined below the struct, because a constexpr member needs the complete type.
    static const Color White;
    static const Color Black;
    static const Color Clear;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 splits into 255, 128 and 0, which become 1, about 0.502 and 0. Bits above the
        // lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1 and brighter above; the alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    // Alpha takes part in these operators, unlike in `Shaded`: White minus White is `Clear`, not
    // `Black`.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// A colour in four bytes, as vertices, palettes and pictures hold it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static constexpr Color32 From(const Color& color) {
        // The added half rounds to the nearest byte: 0.5 becomes 128, and 1 becomes 255.5, which
        // is cut to 255.
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace Rubbleyard
