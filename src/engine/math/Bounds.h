#pragma once

#include <span>

#include "engine/math/Vector.h"

namespace Rubbleyard {

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    /// The smallest box around `points`; a point at the origin when there are none.
    static Bounds Around(std::span<const Vec3> points);

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }
    bool Contains(const Bounds& inner) const {
        return glm::all(glm::lessThanEqual(min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, max));
    }

    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The smallest axis-aligned box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace Rubbleyard
