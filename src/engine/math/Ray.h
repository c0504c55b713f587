#pragma once

#include "engine/math/Vector.h"

namespace Rubbleyard {

/// A half line. Its direction is a unit vector, or zero for a ray that meets nothing.
struct Ray {
    Vec3 origin;
    Vec3 direction;

    Ray(const Vec3& from, const Vec3& along) : origin(from), direction(Normalized(along)) {}

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace Rubbleyard
