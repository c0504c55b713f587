/*
 * Fills a model with solid shapes, cell by cell. Most shapes work out a box of cells and a test
 * for being inside, then hand both to `Fill`, which asks the test about each cell and sets those
 * that pass. `Box` and `Line` set their cells without a test. Cells that a shape turns down are
 * left untouched, and each method returns the model so that calls can be chained.
 */
#include "kit/Model.h"

namespace Rubbleyard {
namespace {

/// For each axis, 1 where the cell is within `thickness` of an end of the range.
Int3 NearEnds(const CellRange& range, const Int3& cell, int thickness) {
    // Takes the distance to the nearer end on each axis. In a range from 0 to 4 with thickness 1,
    // cells 0 and 4 give 1 and cell 2 gives 0.
    return glm::lessThan(glm::min(cell - range.min, range.max - cell), Int3(thickness));
}

/// Whether the cell is below a slope that reaches the top of `range` after `run` cells, `along` cells from its foot.
bool IsUnderSlope(const CellRange& range, const Int3& cell, int along, int run) {
    // Compares products, which avoids the rounding of an integer division. With a height of 2 and
    // a run of 4, the columns from the foot are 1, 1, 2 and 2 cells high, so even the foot has a
    // cell.
    return (cell.y - range.min.y) * run < (along + 1) * range.Size().y;
}

/// As `IsUnderSlope`, for slopes that climb from both ends of `axis`.
bool IsUnderPeak(const CellRange& range, const Int3& cell, int axis) {
    const int along = std::min(cell[axis] - range.min[axis], range.max[axis] - cell[axis]);
    // Half the size, rounded up, lets the middle reach the top: 5 cells give a run of 3 and one
    // highest column, 4 give a run of 2 and two of them.
    return IsUnderSlope(range, cell, along, (range.Size()[axis] + 1) / 2);
}

}  // namespace

Model& Model::Fill(const Int3& from, const Int3& to, const std::function<bool(const Int3&)>& inside,
                   const Brush& brush) {
    CellRange::Between(from, to).ForEach([&](const Int3& cell) {
        if (inside(cell)) Dot(cell, brush);
    });
    return *this;
}

Model& Model::Box(const Int3& from, const Int3& to, const Brush& brush) {
    CellRange::Between(from, to).ForEach([&](const Int3& cell) { Dot(cell, brush); });
    return *this;
}

Model& Model::HollowBox(const Int3& from, const Int3& to, const Brush& brush, int thickness) {
    const CellRange range = CellRange::Between(from, to);
    // Being near an end on a single axis is enough to lie on a face.
    const auto onFace = [&](const Int3& cell) { return NearEnds(range, cell, thickness) != Int3(0); };
    return Fill(from, to, onFace, brush);
}

Model& Model::Walls(const Int3& from, const Int3& to, const Brush& brush, Along open, int thickness) {
    const CellRange range = CellRange::Between(from, to);
    const auto onWall = [&](const Int3& cell) {
        Int3 near = NearEnds(range, cell, thickness);
        // Forgetting nearness along the open axis removes both of its end faces, while the walls
        // still run its full length.
        near[IndexOf(open)] = 0;
        return near != Int3(0);
    };
    return Fill(from, to, onWall, brush);
}

Model& Model::Edges(const Int3& from, const Int3& to, const Brush& brush, int thickness) {
    const CellRange range = CellRange::Between(from, to);
    const auto onEdge = [&](const Int3& cell) {
        const Int3 near = NearEnds(range, cell, thickness);
        // Two faces meet at an edge and three at a corner, so a sum of 2 or more keeps both.
        return near.x + near.y + near.z >= 2;
    };
    return Fill(from, to, onEdge, brush);
}

Model& Model::RoundedBox(const Int3& from, const Int3& to, float radius, const Brush& brush) {
    const CellRange range = CellRange::Between(from, to);
    const Vec3 center = Vec3(range.min + range.max) / 2.0f;
    // The box shrunk by the radius, measured from the centre. It stops at zero when the radius
    // exceeds half the box.
    const Vec3 core = glm::max(Vec3(range.max) - center - radius, 0.0f);
    constexpr float Tolerance = 0.3f;
    const auto inside = [&](const Vec3& cell) {
        // Keeps cells within the radius of the core. In a box 5 cells wide with radius 1 the core
        // reaches 1 from the centre, so a corner cell is 1.73 away and drops out, while the middle
        // of a face is 1 away and stays. The tolerance makes up for cells being tested only at
        // whole positions.
        return Length(glm::max(glm::abs(cell - center) - core, 0.0f)) <= radius + Tolerance;
    };
    return Fill(from, to, inside, brush);
}

Model& Model::Cylinder(Along axis, const Vec3& base, float radius, int length, const Brush& brush) {
    return Cone(axis, base, radius, radius, length, brush);
}

// `base` is the centre of the first layer; the radius changes evenly from there to the last of
// `length` layers.
Model& Model::Cone(Along axis, const Vec3& base, float baseRadius, float endRadius, int length, const Brush& brush) {
    const int along = IndexOf(axis);
    const float widest = std::max(baseRadius, endRadius);
    Int3 from = glm::floor(base - widest);
    Int3 to = glm::ceil(base + widest);
    // Along the axis the box is exact rather than widened by the radius, so it alone sets where
    // the cone starts and ends.
    from[along] = static_cast<int>(std::lround(base[along]));
    to[along] = from[along] + length - 1;
    const auto inside = [&](const Vec3& cell) {
        Vec3 offset = cell - base;
        // Leaves only the distance from the axis.
        offset[along] = 0;
        // With radii 2 and 0 over 5 layers, the third has way 0.5 and radius 1.
        const float way = InverseLerp(static_cast<float>(from[along]), static_cast<float>(to[along]), cell[along]);
        return Length(offset) <= Lerp(baseRadius, endRadius, way);
    };
    return Fill(from, to, inside, brush);
}

Model& Model::Sphere(const Vec3& center, float radius, const Brush& brush) {
    return Ellipsoid(center, Vec3(radius), brush);
}

Model& Model::Ellipsoid(const Vec3& center, const Vec3& radii, const Brush& brush) {
    // Dividing by the radii turns the ellipsoid into a unit sphere, so each radius must be above
    // zero.
    const auto inside = [&](const Vec3& cell) { return LengthSquared((cell - center) / radii) <= 1; };
    return Fill(glm::floor(center - radii), glm::ceil(center + radii), inside, brush);
}

// Moves along one axis at a time, so neighbouring cells share a face and the line has no diagonal
// gaps.
Model& Model::Line(const Int3& from, const Int3& to, const Brush& brush) {
    const Int3 steps = glm::abs(to - from);
    Int3 taken;
    Dot(from, brush);
    while (taken != steps) {
        // Step along the axis that lags furthest behind.
        const Vec3 progress = (Vec3(taken) + 0.5f) / glm::max(Vec3(steps), ShortestDirection);
        // For steps of (4, 2, 0) the order is x, y, x, x, y, x. A finished axis has a progress
        // above 1 and an unfinished one below, so none overshoots. Ties go to x, then y.
        const int axis = progress.x <= std::min(progress.y, progress.z) ? 0 : progress.y <= progress.z ? 1 : 2;
        ++taken[axis];
        Dot(from + taken * glm::sign(to - from), brush);
    }
    return *this;
}

Model& Model::Rod(const Vec3& from, const Vec3& to, float radius, const Brush& brush) {
    // The lower bound avoids dividing by zero when both ends are the same point, which then gives
    // a ball.
    const float lengthSquared = std::max(DistanceSquared(from, to), ShortestDirection);
    const auto inside = [&](const Vec3& cell) {
        return Distance(cell, Lerp(from, to, glm::dot(cell - from, to - from) / lengthSquared)) <= radius;
    };
    return Fill(glm::floor(glm::min(from, to) - radius), glm::ceil(glm::max(from, to) + radius), inside, brush);
}

Model& Model::Wedge(const Int3& from, const Int3& to, Side high, const Brush& brush) {
    const CellRange range = CellRange::Between(from, to);
    const Int3 uphill = Outward(high);
    const int axis = IndexOf(uphill.x != 0 ? Along::X : Along::Z);
    // The low end of the slope, from which the distance uphill is counted.
    const int foot = uphill[axis] > 0 ? range.min[axis] : range.max[axis];
    const auto inside = [&](const Int3& cell) {
        return IsUnderSlope(range, cell, std::abs(cell[axis] - foot), range.Size()[axis]);
    };
    return Fill(from, to, inside, brush);
}

Model& Model::Gable(const Int3& from, const Int3& to, Along ridge, const Brush& brush) {
    const CellRange range = CellRange::Between(from, to);
    // The slopes climb across the ridge, so the other horizontal axis is tested.
    const int across = IndexOf(ridge == Along::X ? Along::Z : Along::X);
    const auto inside = [&](const Int3& cell) { return IsUnderPeak(range, cell, across); };
    return Fill(from, to, inside, brush);
}

Model& Model::Pyramid(const Int3& from, const Int3& to, const Brush& brush) {
    const CellRange range = CellRange::Between(from, to);
    const auto inside = [&](const Int3& cell) {
        // The overlap of two gables. Each axis has its own run, so a base of 7 by 3 still rises to
        // a single top cell.
        return IsUnderPeak(range, cell, IndexOf(Along::X)) && IsUnderPeak(range, cell, IndexOf(Along::Z));
    };
    return Fill(from, to, inside, brush);
}

}  // namespace Rubbleyard
