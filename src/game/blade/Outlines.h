#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace Rubbleyard::Tavrensk {

/// Two points count as one place when the square of their distance is less than this.
inline constexpr float SamePlace = 1e-10f;

using Outline = std::vector<Vec3>;

/// Chains segments, given as pairs of points, into outlines. Each starts with the first segment whose first point is in
/// no outline yet, and grows at its end for as long as a segment leads on to a new point. Where several do, it takes
/// the next one in the list after the one that it took last, going round.
std::vector<Outline> ChainOutlines(std::span<const Vec3> segments);

}  // namespace Rubbleyard::Tavrensk
