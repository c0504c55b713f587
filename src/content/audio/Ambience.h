#pragma once

#include "engine/audio/AudioClip.h"

namespace Rubbleyard {

/// Gives the scene being built a quiet bed of sound that loops for as long as it lasts. It is a sound effect, and so
/// falls silent with the sound setting, not with the music's.
void AddAmbience(const AudioClip& bed);

}  // namespace Rubbleyard
