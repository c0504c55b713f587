#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/MaterialLevel.h"

/// The sounds that belong to no one thing.
namespace Rubbleyard::CommonSounds {

inline const AudioClip Click{"Sounds/Click.wav"};
inline const AudioClip Spawn{"Sounds/Spawn.wav"};
inline const AudioClip Reload{"Sounds/Reload.wav"};
/// A loop.
inline const AudioClip HomeMusic{"Sounds/HomeMusic.wav"};

/// A few takes of a hit on that material.
std::vector<AudioClip> Impacts(MaterialLevel material);
/// A few takes of pieces of that material breaking off.
std::vector<AudioClip> Crumbles(MaterialLevel material);

}  // namespace Rubbleyard::CommonSounds
