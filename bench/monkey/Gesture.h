#pragma once

#include <optional>

#include "engine/math/RandomGenerator.h"

namespace Rubbleyard {

/// One finger's way from touching down to lifting, in pixels.
struct Gesture {
    Vec2 from;
    Vec2 to;
    int frames = 0;
};

/// Something to do with a finger, mostly with a visible control or thing; nothing when it is better to wait.
/// The longer the game has been out of play, the more the choice favours the controls that lead back.
std::optional<Gesture> ChooseGesture(RandomGenerator& random, float secondsOutOfPlay);

}  // namespace Rubbleyard
