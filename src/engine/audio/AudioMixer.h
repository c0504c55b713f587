#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Ref.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

class AudioSource;
class Transform;

/// Mixes every playing sound through a limiter, reached as `Use<AudioMixer>()`. It is silent until it is connected.
class AudioMixer final : public System {
public:
    /// A volume this low is silence.
    static constexpr float SilentDecibels = -80;

    /// Sets the exposed volume "sfx" or "music"; 0 dB leaves sounds as they are. Throws for any other name.
    void SetVolume(std::string_view name, float decibels);
    float Volume(std::string_view name) const;
    /// Silences everything without touching the volumes, as going into the background does.
    void SetMuted(bool mute) { muted = mute; }

    /// Plays a sound effect once, from nowhere in particular.
    void PlayOneShot(const AudioClip& clip, float volume = 1) { Start(clip, nullptr, Role::OneShot, volume); }
    /// How many times the clip has been started in this world.
    int TimesPlayed(const AudioClip& clip) const;

    /// False when that output cannot be had, in which case the game plays on in silence.
    bool Connect(AudioOutput output);
    /// The next `seconds` of a loopback output, as left and right samples in turn.
    std::vector<float> Listen(float seconds);

    void UpdateEffects() override;

private:
    friend class AudioListener;
    friend class AudioSource;

    /// Whether a voice is its source's one `clip`.
    enum class Role { Clip, OneShot };

    struct LoadedClip {
        std::shared_ptr<const Waveform> waveform;
        int timesPlayed = 0;
    };

    struct Voice {
        const Waveform* waveform;
        Ref<AudioSource> source;
        Role role;
        float volumeScale;
        AudioGroup group = AudioGroup::Sfx;
        ChannelState state;
        float secondsPlayed = 0;
        AudioDevice::Channel channel = AudioDevice::NoChannel;
    };

    void SetListener(Transform& transform);
    void Start(const AudioClip& clip, AudioSource* source, Role role, float volumeScale);
    void StopClipOf(const AudioSource& source);
    bool IsPlayingClipOf(const AudioSource& source) const;

    static void FollowSource(Voice& voice);
    void SendToDevice(Voice& voice);

    std::map<std::string, LoadedClip> clips;
    std::vector<Voice> voices;
    std::array<float, 2> groupDecibels{};
    bool muted = false;
    Ref<Transform> listener;
    std::unique_ptr<AudioDevice> device;
};

}  // namespace Rubbleyard
