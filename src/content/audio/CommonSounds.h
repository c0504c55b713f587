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
/// The loops that each map is heard by when nothing happens in it: the air of the place.
inline const AudioClip TownAmbience{"Sounds/TownAmbience.wav"};
inline const AudioClip ProvingGroundAmbience{"Sounds/ProvingGroundAmbience.wav"};

/// A few takes of a footstep.
std::vector<AudioClip> Steps();
/// The player's own steps, heard from right above the feet: softer in the heel than anyone else's.
std::vector<AudioClip> OwnSteps();
/// A few takes of a hit on that material.
std::vector<AudioClip> Impacts(MaterialLevel material);
/// A few takes of pieces of that material breaking off.
std::vector<AudioClip> Crumbles(MaterialLevel material);

}  // namespace Rubbleyard::CommonSounds
