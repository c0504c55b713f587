#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Rubbleyard::Kelmora {

/// The record of one named sound, for scenes that keep a list of them. No rule reads it.
struct Sound {
    std::string name;
    AudioClip clip;
    std::vector<Ref<AudioSource>> source;
    /// Who made it.
    std::string auth;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool use3Daudio = false;
    float maxDis = 0;
    bool pitchRandomize = false;
    AudioGroup group = AudioGroup::Sfx;
};

}  // namespace Rubbleyard::Kelmora
