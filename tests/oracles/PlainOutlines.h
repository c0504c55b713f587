#pragma once

#include "game/blade/Outlines.h"

namespace Rubbleyard::Plain {

/// Chains segments by passing over all of them again and again.
std::vector<Tavrensk::Outline> ChainOutlines(std::span<const Vec3> segments);

}  // namespace Rubbleyard::Plain
