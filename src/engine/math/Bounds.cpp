/*
 * Fits boxes around points and through matrices.
 */
#include "engine/math/Bounds.h"

namespace Rubbleyard {

Bounds Bounds::Around(std::span<const Vec3> points) {
    if (points.empty()) return {};
    // Starts at a real point, since a default box would pull the origin in.
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds.Include(point);
    return bounds;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Extents();
    Vec3 reach;
    // Absolute columns give the farthest reach without visiting eight corners: a quarter turn
    // about y takes half sizes (1, 2, 3) to (3, 2, 1).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

}  // namespace Rubbleyard
