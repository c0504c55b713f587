/*
 * Works out the cells afresh on each call from the children that are shown and not doomed, so the
 * others leave no gap.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

namespace Rubbleyard {
namespace {

int CountCells(std::span<SceneObject* const> children) {
    const auto takesCell = [](const SceneObject* child) { return child->IsShown() && !child->IsDoomed(); };
    return static_cast<int>(std::ranges::count_if(children, takesCell));
}

}  // namespace

int GridLayout::ColumnsIn(float width) const {
    // So that cells which fill the width exactly are not lost to rounding.
    constexpr float Slack = 0.01f;
    if (columns != AsManyAsFit) return columns;
    // The last cell needs no gap after it, hence the added spacing: a width of 316 with cells of
    // 100 and gaps of 8 gives 324.01 / 108, so 3. At least one column keeps the divisions by it
    // valid.
    return std::max(1, static_cast<int>((width + spacing.x + Slack) / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::BlockSize(float width) const {
    const int cells = CountCells(Object().Children());
    const int across = ColumnsIn(width);
    // Rows round up: 7 cells in 3 columns take 9 / 3 = 3.
    const Vec2 counts(std::min(cells, across), (cells + across - 1) / across);
    // With no cells, this would be minus the spacing without the clamp.
    return glm::max(counts * (cellSize + spacing) - spacing, 0.0f);
}

Vec2 GridLayout::CellCenter(const SceneObject& child, const Vec2& size) const {
    const int index = CountCells(Object().Children().first(child.SiblingIndex()));
    const int across = ColumnsIn(size.x);
    const Vec2 block = BlockSize(size.x);
    const Vec2 blockCenter = (AnchorPoint(alignment) - 0.5f) * (size - block);
    const Vec2 fromTopLeft = Vec2(index % across, index / across) * (cellSize + spacing) + cellSize / 2.0f;
    // Rows count downwards while y points up, hence the flip.
    return blockCenter + (fromTopLeft - block / 2.0f) * Vec2(1, -1);
}

}  // namespace Rubbleyard
