#pragma once

#include "engine/ui/UiRect.h"

namespace Rubbleyard {

/// Lays the shown children out in equal cells, row by row from the top left, in place of their own rectangles.
class GridLayout final : public Component {
public:
    static constexpr int AsManyAsFit = 0;
    static constexpr int OneRow = 1 << 16;

    Vec2 cellSize{100};
    Vec2 spacing{8};
    int columns = AsManyAsFit;
    /// Where the block of cells lies in the rectangle.
    Anchor alignment = Anchor::TopLeft;

    /// The size of the block of cells in a rectangle of this width.
    Vec2 BlockSize(float width) const;
    /// The centre of a child's cell, from the centre of a rectangle of this size.
    Vec2 CellCenter(const SceneObject& child, const Vec2& size) const;

private:
    int ColumnsIn(float width) const;
};

}  // namespace Rubbleyard
