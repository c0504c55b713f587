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
    bool MayShow(const Bounds& box) const {
        return std::ranges::all_of(planes,
                                   [centre = Vec4(box.Center(), 1), extents = box.Extents()](const Vec4& plane) {
                                       return Dot(plane, centre) + Dot(glm::abs(Vec3(plane)), extents) >= 0;
                                   });
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace Rubbleyard
