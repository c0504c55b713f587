#pragma once

#include <cstdint>

namespace Rubbleyard {

/// The player is in a map or a demo, alive, and can reach its controls.
bool IsInPlay();

/// Throws, naming the object, when the pose of an active one is not finite.
void RequireFinitePoses();

/// Of every object's name, switch and pose, and of the world's random generator.
std::uint64_t WorldHash();

}  // namespace Rubbleyard
