#pragma once

#include "engine/math/RandomGenerator.h"

namespace Rubbleyard {

/// The current world's one generator. Main thread only.
RandomGenerator& Random();

}  // namespace Rubbleyard
