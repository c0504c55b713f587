#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/MaterialLevel.h"

/// The sounds that belong to no one thing.
namespace Rubbleyard::CommonSounds {

inline const AudioClip Click{"Sounds/Click.wav"};
inline const AudioClip Spawn{"Sounds/Spawn.wav"};
inline const AudioClip Reload{"Sounds/Reload.wav"};
inline const AudioClip Jump{"Sounds/Jump.wav"};
inline const AudioClip Landing{"Sounds/Landing.wav"};
inline const AudioClip PickUp{"Sounds/PickUp.wav"};
inline const AudioClip Throw{"Sounds/Throw.wav"};
inline const AudioClip Hurt{"Sounds/Hurt.wav"};
/// A loop.
inline const AudioClip HomeMusic{"Sounds/HomeMusic.wav"};

/// A few takes of a footstep.
std::vector<AudioClip> Steps();
/// A few takes of a hit on that material.
std::vector<AudioClip> Impacts(MaterialLevel material);
/// A few takes of pieces of that material breaking off.
std::vector<AudioClip> Crumbles(MaterialLevel material);

}  // namespace Rubbleyard::CommonSounds
