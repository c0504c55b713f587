#pragma once

#include <functional>

#include "content/voxels/Palette.h"
#include "engine/math/Vector.h"

namespace Rubbleyard {

/// The colour of an empty cell. Drawing any shape in it carves that shape out.
inline constexpr Color Air = Color::Clear;

/// An axis of a model: x right, y up, z forward.
enum class Along { X, Y, Z };

constexpr int IndexOf(Along axis) {
    return static_cast<int>(axis);
}

/// What a shape is filled with: a plain colour, or a rule that gives each cell's colour from its place and old colour.
class Brush {
public:
    using Rule = std::function<Color(const Int3& cell, const Color& old)>;

    Brush(const Color& color) : rule([color](const Int3&, const Color&) { return color; }) {}
    explicit Brush(Rule colorOf) : rule(std::move(colorOf)) {}

    Color operator()(const Int3& cell, const Color& old) const { return rule(cell, old); }

private:
    Rule rule;
};

/// Recolours the cells that are there and adds none.
Brush Paint(Brush brush);
/// Fills only empty cells.
Brush Behind(Brush brush);
/// Changes only the cells of one colour.
Brush Replacing(const Color& color, Brush brush);
/// Bands of `width` cells that alternate along `axis`.
Brush Stripes(Along axis, int width, Brush first, Brush second);
/// Alternating cubes of `size` cells.
Brush Checks(int size, Brush first, Brush second);
/// Blocks of `block` cells, of which about `share` take `patch`: odd bricks, camouflage, a cow's hide. Every patch
/// costs triangles, so keep them large or rare.
Brush Patches(const Int3& block, float share, Brush base, Brush patch);

/// A number in 0..1 that depends only on the cell.
float CellNoise(const Int3& cell);

}  // namespace Rubbleyard
