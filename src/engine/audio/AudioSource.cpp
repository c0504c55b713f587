#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"

namespace Rubbleyard {

void AudioSource::Play() {
    if (!IsRunning()) return;
    Stop();
    hasPlayed = true;
    Use<AudioMixer>().Start(clip, this, AudioMixer::Role::Clip, 1);
}

void AudioSource::Stop() {
    if (hasPlayed) Use<AudioMixer>().StopClipOf(*this);
}

bool AudioSource::IsPlaying() const {
    return hasPlayed && Use<AudioMixer>().IsPlayingClipOf(*this);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (IsRunning()) Use<AudioMixer>().Start(sound, this, AudioMixer::Role::OneShot, volumeScale);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnStart() {
    // A source that was added to a live object got its settings after it was enabled.
    if (playOnEnable && !hasPlayed) Play();
}

}  // namespace Rubbleyard
