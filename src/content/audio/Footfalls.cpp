#include "content/audio/Footfalls.h"

namespace Rubbleyard {
namespace {

/// Steps are full up to this distance and fade beyond it, so that a crowd across the square is a murmur.
constexpr float FullVolumeDistance = 3;
constexpr float Volume = 0.8f;
/// No two steps alike: each is a little higher or lower, and a little louder or softer, than the last.
constexpr float PitchSpread = 0.08f;
constexpr float LeastVolumeScale = 0.6f;

}  // namespace

AudioSource& Footfalls::AddFeet(SceneObject& walker) {
    AudioSource& feet = walker.AddChild("Feet").Add<AudioSource>();
    feet.is3D = true;
    feet.minDistance = FullVolumeDistance;
    feet.volume = Volume;
    return feet;
}

Footfalls::Footfalls(std::vector<AudioClip> takes, std::uint64_t seed) : takes(std::move(takes)), random(seed) {}

void Footfalls::Walk(AudioSource& feet, float distance, float stepLength) {
    walked += distance;
    if (walked < stepLength) return;
    // A long frame still makes one step: a burst of them would sound like a stumble.
    walked = 0;
    Step(feet);
}

void Footfalls::Step(AudioSource& feet) {
    // Any take but the last one, so that no two steps running are the same sound.
    const std::size_t take = (lastTake + 1 + random.Index(takes.size() - 1)) % takes.size();
    lastTake = take;
    feet.pitch = random.Real(1 - PitchSpread, 1 + PitchSpread);
    feet.PlayOneShot(takes[take], random.Real(LeastVolumeScale, 1));
}

}  // namespace Rubbleyard
