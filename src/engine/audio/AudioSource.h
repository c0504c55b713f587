#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Plays sounds from its object. Volume, pitch and position apply also to what is playing already.
/// Sounds run in real time, whatever the time scale.
class AudioSource final : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    /// The speed of playing; 2 is an octave up.
    float pitch = 1;
    AudioGroup group = AudioGroup::Sfx;
    /// Heard from the object's direction, and fainter with distance.
    bool is3D = false;
    /// A 3D sound has its full volume up to this distance, and half of it at twice the distance.
    float minDistance = 6;

    /// Plays `clip` from its start, until the source stops running. Does nothing on a source that is not running.
    void Play();
    void Stop();
    /// Whether `clip` is playing, by the world's clock: the answer is the same with and without a sound device.
    bool IsPlaying() const;
    /// Plays a sound once, over whatever else is playing. It rings out even if the source is stopped or destroyed.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { Stop(); }

private:
    bool hasPlayed = false;
};

}  // namespace Rubbleyard
