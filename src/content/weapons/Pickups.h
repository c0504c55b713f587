#pragma once

#include <span>

#include "content/maps/MapPlan.h"

namespace Rubbleyard {

/// Sets out a stand with a gun on each site. The first is free; the others ask for an advertisement.
void PlacePickups(std::span<const Site> sites);

}  // namespace Rubbleyard
