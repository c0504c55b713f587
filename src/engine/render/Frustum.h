#pragma once

#include <array>

#include "engine/math/Bounds.h"

namespace Rubbleyard {

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// Never false for a box that can be seen, though near a corner it may be true for one that cannot.
    /// With a `sweep`, the box counts wherever it is on that way.
    bool MayShow(const Bounds& box, const Vec3& sweep = {}) const {
        const Vec4 centre(box.Center(), 1);
        const Vec3 extents = box.Extents();
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            const Vec3 inwards(plane);
            return Dot(plane, centre) + Dot(glm::abs(inwards), extents) + std::max(Dot(inwards, sweep), 0.0f) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace Rubbleyard
