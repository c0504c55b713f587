/*
 * Keeps the cells in one dense array over a box that grows on demand, which changes the index of a
 * cell.
 */
#include "kit/CellGrid.h"

namespace Rubbleyard {

void CellGrid::Set(const Int3& cell, const Color32& color) {
    if (!room.Contains(cell)) {
        // Erasing outside the box changes nothing, so it needs no growth.
        if (color.a == 0) return;
        GrowTo(cell);
    }
    cells[IndexOf(cell)] = color;
}

CellRange CellGrid::Extent() const {
    CellRange extent;
    ForEachFilled([&](const Int3& cell, const Color32&) { extent = extent.Joined({cell, cell}); });
    return extent;
}

void CellGrid::GrowTo(const Int3& cell) {
    // Overshooting on the side that was passed keeps the copies few.
    constexpr int LeastSlack = 4;
    // A side 12 cells long grows by 4 + 12 / 3 = 8. In an empty grid, a first cell at (5, 5, 5)
    // makes room for 5 to 9 on each axis.
    const Int3 slack = LeastSlack + room.Size() / 3;
    CellGrid grown;
    grown.room = room.Joined({cell, cell});
    for (int axis = 0; axis < 3; ++axis) {
        if (cell[axis] < room.min[axis]) grown.room.min[axis] -= slack[axis];
        if (cell[axis] > room.max[axis]) grown.room.max[axis] += slack[axis];
    }
    grown.cells.assign(grown.IndexOf(grown.room.max) + 1, Empty);
    ForEachFilled([&](const Int3& filled, const Color32& color) { grown.cells[grown.IndexOf(filled)] = color; });
    *this = std::move(grown);
}

}  // namespace Rubbleyard
