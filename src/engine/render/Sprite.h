#pragma once

#include <string>

#include "engine/math/Color.h"

namespace Rubbleyard {

/// A picture for the interface, cheap to copy: a file, an icon or a shape. An empty one is no picture.
/// Lengths are in canvas units.
struct Sprite {
    /// A PNG file in the app package.
    std::string path;
    /// A character of the icon font.
    char32_t glyph = 0;
    /// A rectangle as large as the image that shows it.
    bool isShape = false;
    /// Rounds the corners of a shape or a file, by at most half its shorter side.
    float cornerRadius = 0;
    /// Above 0, only a band this wide along the edge of a shape is drawn.
    float stroke = 0;
    /// The width over which the edge of a shape fades.
    float blur = 0;
    /// The picture's own colour, from its top to its bottom.
    Color top = Color::White;
    Color bottom = Color::White;

    static Sprite File(std::string path) { return {.path = std::move(path)}; }
    static Sprite Glyph(char32_t glyph) { return {.glyph = glyph}; }
    static Sprite Box(float cornerRadius = 0) { return {.isShape = true, .cornerRadius = cornerRadius}; }
    static Sprite Outline(float cornerRadius, float stroke) {
        return {.isShape = true, .cornerRadius = cornerRadius, .stroke = stroke};
    }
    /// In a rectangle that is not square, a pill.
    static Sprite Circle() { return Box(FullyRound); }
    static Sprite Ring(float stroke) { return Outline(FullyRound, stroke); }

    Sprite Tinted(const Color& color) const { return Graded(color, color); }
    Sprite Graded(const Color& topColor, const Color& bottomColor) const {
        Sprite graded = *this;
        graded.top = topColor;
        graded.bottom = bottomColor;
        return graded;
    }

    explicit operator bool() const { return isShape || glyph != 0 || !path.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    static constexpr float FullyRound = 1e6f;
};

}  // namespace Rubbleyard
