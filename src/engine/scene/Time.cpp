/*
 * Reads the current world's clock afresh on each call, so these functions throw when there is no
 * world.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

namespace Rubbleyard::Time {
namespace {

Clock& CurrentClock() {
    return World::Current().GetClock();
}

}  // namespace

float Delta() {
    const Clock& clock = CurrentClock();
    return clock.inPhysicsStep ? PhysicsStep : clock.delta;
}

float RealDelta() {
    return CurrentClock().realDelta;
}

double Now() {
    return CurrentClock().now;
}

double RealNow() {
    return CurrentClock().realNow;
}

std::uint64_t FrameCount() {
    return CurrentClock().frame;
}

float StepFraction() {
    // With 0.005 s unstepped this gives 0.25; the clamp also hides the sliver below zero that
    // `StepSlack` can leave.
    return Clamp01(static_cast<float>(CurrentClock().unstepped / PhysicsStep));
}

float Scale() {
    return CurrentClock().scale;
}

void SetScale(float scale) {
    CurrentClock().scale = std::max(scale, 0.0f);
}

}  // namespace Rubbleyard::Time
