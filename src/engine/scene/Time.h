#pragma once

#include <cstdint>

namespace Rubbleyard {

/// The current world's clock, in seconds.
namespace Time {

inline constexpr float PhysicsStep = 0.02f;

/// The scaled length of this frame; inside a physics step, the length of the step.
float Delta();
/// The length of this frame whatever the time scale.
float RealDelta();
/// Scaled time since the world began.
double Now();
double RealNow();
std::uint64_t FrameCount();
/// How far the clock has run past the last physics step, as a share of one step.
float StepFraction();

float Scale();
/// 0 holds the game still. Takes effect with the next frame.
void SetScale(float scale);

}  // namespace Time
}  // namespace Rubbleyard
