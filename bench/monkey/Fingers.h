#pragma once

#include <array>

#include "monkey/Gesture.h"

namespace Rubbleyard {

/// Up to three fingers, each going from one random gesture to the next.
class Fingers {
public:
    explicit Fingers(std::uint64_t seed) : random(seed) {}

    /// Gives the input the events of the next frame.
    void Move(float secondsOutOfPlay);

private:
    struct Finger {
        std::optional<Gesture> gesture;
        int framesDown = 0;
        int framesToRest = 0;
    };

    void Continue(int id);

    RandomGenerator random;
    std::array<Finger, 3> fingers;
    /// Changes now and then, since a tap counts only from the first finger.
    int fingersInUse = 1;
};

}  // namespace Rubbleyard
