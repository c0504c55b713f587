#pragma once

#include <cstdint>

/// Makes a crash, a sanitizer's finding or a frame that never ends name the seed and the frame.
namespace Rubbleyard::CrashReport {

void Arm(std::uint64_t seed);
void BeginFrame(int frame);

}  // namespace Rubbleyard::CrashReport
