#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/RandomGenerator.h"

namespace Rubbleyard {

/// The steps of one pair of feet: a quiet sound placed in space for each step walked, never quite the same twice.
/// Its variety comes from a generator of its own, so that hearing steps changes nothing in the game.
class Footfalls {
public:
    /// A child of `walker` at its origin, from which its steps are heard.
    static AudioSource& AddFeet(SceneObject& walker);

    /// Steps with `takes`, of which there are at least two.
    explicit Footfalls(std::vector<AudioClip> takes, std::uint64_t seed = 1);

    /// Counts `distance` more metres walked, and plays a step from `feet` each time `stepLength` is covered.
    void Walk(AudioSource& feet, float distance, float stepLength);
    /// Stands still: the next step comes after a full step's length.
    void Halt() { walked = 0; }

private:
    void Step(AudioSource& feet);

    std::vector<AudioClip> takes;
    RandomGenerator random;
    std::size_t lastTake = 0;
    float walked = 0;
};

}  // namespace Rubbleyard
