/*
 * Writes, copies and transforms a model's cells. Dot asks a brush for each colour, while Stamp and
 * Mirror copy stored colours directly. Turned and Flipped build a new model through Moved, and
 * Mirror borrows only the cells of such a copy.
 */
#include "kit/Model.h"

#include "engine/math/Quat.h"

namespace Rubbleyard {

Int3 Outward(Side side) {
    // Indexed by Side, each step a quarter turn after the last; Model::Facing relies on the same
    // order when it uses the side as a number of turns.
    constexpr std::array<Int3, 4> Steps{{{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}};
    return Steps[static_cast<std::size_t>(side)];
}

Model& Model::Dot(const Int3& cell, const Brush& brush) {
    cells.Set(cell, Color32::From(brush(cell, cells.At(cell).ToColor())));
    return *this;
}

Model& Model::Recolor(const Color& color, const Brush& brush) {
    const CellRange extent = cells.Extent();
    return Box(extent.min, extent.max, Replacing(color, brush));
}

Model& Model::Stamp(const Model& part, const Int3& offset) {
    // A copy, because a model may be stamped into itself.
    CellGrid(part.cells).ForEachFilled([&](const Int3& cell, const Color32& color) {
        cells.Set(cell + offset, color);
    });
    return *this;
}

Model& Model::Repeat(const Model& part, const Int3& offset, const Int3& step, int count) {
    for (int i = 0; i < count; ++i) Stamp(part, offset + step * i);
    return *this;
}

Model& Model::Mirror(Along axis, float plane) {
    Int3 shift;
    // A mirror sends x to 2 * plane - x, and Flipped has already made it -x. With a plane of -0.5
    // the shift is -1, so cell 3 lands on -4.
    shift[IndexOf(axis)] = static_cast<int>(std::lround(2 * plane));
    Flipped(axis).cells.ForEachFilled([&](const Int3& cell, const Color32& color) {
        if (!cells.IsFilled(cell + shift)) cells.Set(cell + shift, color);
    });
    return *this;
}

Model Model::Turned(int quarterTurns, Along axis) const {
    Vec3 about;
    about[IndexOf(axis)] = 1;
    glm::mat3 turn = glm::mat3_cast(Quat::AboutAxis(about, static_cast<float>(quarterTurns) * FullTurn / 4));
    // Sine and cosine leave tiny errors, and a coordinate of 2.9999 would be cut to 2 when Moved
    // turns it back into a cell.
    for (int column = 0; column < 3; ++column) turn[column] = glm::round(turn[column]);
    return Moved([&](const Vec3& point) { return turn * point; });
}

Model Model::Flipped(Along axis) const {
    Vec3 scale(1);
    scale[IndexOf(axis)] = -1;
    return Moved([&](const Vec3& point) { return point * scale; });
}

Model Model::Moved(const std::function<Vec3(const Vec3&)>& move) const {
    Model moved(voxelSize);
    // The conversion to a cell drops fractions, so `move` has to send whole coordinates to whole
    // coordinates.
    cells.ForEachFilled([&](const Int3& cell, const Color32& color) { moved.cells.Set(move(cell), color); });
    for (const auto& [name, point] : marks) moved.Mark(name, move(point));
    moved.Pivot(move(pivot));
    return moved;
}

Model& Model::Pivot(const Vec3& point) {
    pivot = point;
    return *this;
}

Model& Model::PivotAtCenter() {
    const CellRange extent = cells.Extent();
    // Cells are centred on their coordinates, so the middle may fall between two: cells 0 to 3
    // give 1.5.
    return Pivot(Vec3(extent.min + extent.max) / 2.0f);
}

Model& Model::Mark(std::string name, const Vec3& point) {
    marks[std::move(name)] = point;
    return *this;
}

}  // namespace Rubbleyard
