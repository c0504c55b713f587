#include "content/audio/Ambience.h"

#include "engine/audio/AudioSource.h"

namespace Rubbleyard {
namespace {

/// Far under a step nearby, and lost under any shot; heard when all else is still.
constexpr float BedVolume = 0.12f;

}  // namespace

void AddAmbience(const AudioClip& bed) {
    AudioSource& source = SceneObject::Create("Ambience").Add<AudioSource>();
    source.clip = bed;
    source.group = AudioGroup::Sfx;
    source.loop = true;
    source.volume = BedVolume;
    source.playOnEnable = true;
}

}  // namespace Rubbleyard
