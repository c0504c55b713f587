/*
 * Keeps a list of voices and ages them by the real-time clock, so a sound ends at the same moment
 * with or without a device. Start adds a voice; each UpdateEffects copies the settings of its
 * source, passes them to the device if there is one, advances the voice and drops it once its clip
 * is over.
 */
#include "engine/audio/AudioMixer.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/host/Host.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

// The pitch also drives a voice's clock, so at zero or below a voice would never end.
constexpr float LowestPitch = 0.01f;

std::size_t IndexOf(AudioGroup group) {
    return static_cast<std::size_t>(group);
}

AudioGroup GroupNamed(std::string_view name) {
    if (name == "sfx") return AudioGroup::Sfx;
    if (name == "music") return AudioGroup::Music;
    throw std::invalid_argument("the mixer exposes no volume named " + std::string(name));
}

// Every 20 dB is a factor of ten: 0 gives 1, -20 gives 0.1, and -80 gives exactly 0 instead of
// 0.0001.
float GainOf(float decibels) {
    return decibels <= AudioMixer::SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

void AudioMixer::SetVolume(std::string_view name, float decibels) {
    groupDecibels[IndexOf(GroupNamed(name))] = decibels;
}

float AudioMixer::Volume(std::string_view name) const {
    return groupDecibels[IndexOf(GroupNamed(name))];
}

int AudioMixer::TimesPlayed(const AudioClip& clip) const {
    const auto loaded = clips.find(clip.path);
    return loaded == clips.end() ? 0 : loaded->second.timesPlayed;
}

bool AudioMixer::Connect(AudioOutput output) {
    // Once connected, the mixer keeps its first device, whatever output is asked for later.
    if (!device) device = AudioDevice::Open(output);
    return device != nullptr;
}

std::vector<float> AudioMixer::Listen(float seconds) {
    if (!device) throw std::logic_error("the mixer is not connected");
    return device->Render(seconds);
}

void AudioMixer::UpdateEffects() {
    if (device && listener) device->MoveListener(listener->Position(), listener->Forward(), listener->Up());
    for (Voice& voice : voices) {
        FollowSource(voice);
        if (device) SendToDevice(voice);
        voice.secondsPlayed += Time::RealDelta() * voice.state.pitch;
        // A loop wraps before the check below and so never counts as ended: 2.5 s into a clip of 2
        // s becomes 0.5 s.
        if (voice.state.loop) voice.secondsPlayed = std::fmod(voice.secondsPlayed, voice.waveform->Seconds());
    }
    std::erase_if(voices, [this](const Voice& voice) {
        const bool ended = voice.secondsPlayed >= voice.waveform->Seconds();
        // The device runs on a clock of its own, a little behind ours.
        if (ended && device) device->LetRingOut(voice.channel);
        return ended;
    });
}

void AudioMixer::SetListener(Transform& transform) {
    listener = transform;
}

void AudioMixer::Start(const AudioClip& clip, AudioSource* source, Role role, float volumeScale) {
    if (!clip) return;
    const auto [entry, isNew] = clips.try_emplace(clip.path);
    LoadedClip& loaded = entry->second;
    // A failed load stays in `clips` as null, so it is neither tried nor warned about again.
    // Entries are never erased, which keeps the waveforms alive for the voices and the device that
    // point to them.
    if (isNew) loaded.waveform = Waveform::Load(clip.path);
    if (!loaded.waveform) return;
    ++loaded.timesPlayed;
    FollowSource(voices.emplace_back(Voice{loaded.waveform.get(), source, role, volumeScale}));
}

void AudioMixer::StopClipOf(const AudioSource& source) {
    std::erase_if(voices, [&](const Voice& voice) {
        const bool stops = voice.role == Role::Clip && voice.source.Get() == &source;
        if (stops && device) device->Stop(voice.channel);
        return stops;
    });
}

bool AudioMixer::IsPlayingClipOf(const AudioSource& source) const {
    return std::ranges::any_of(
        voices, [&](const Voice& voice) { return voice.role == Role::Clip && voice.source.Get() == &source; });
}

// Without a source the voice keeps its last settings, which lets a one-shot ring out. One-shots
// ignore the source's `loop`, or they would never end.
void AudioMixer::FollowSource(Voice& voice) {
    const AudioSource* source = voice.source.Get();
    if (!source) return;
    voice.group = source->group;
    voice.state = {.gain = std::max(source->volume, 0.0f),
                   .pitch = std::max(source->pitch, LowestPitch),
                   .loop = source->loop && voice.role == Role::Clip,
                   .minDistance = source->minDistance};
    if (source->is3D) voice.state.position = source->GetTransform().Position();
}

void AudioMixer::SendToDevice(Voice& voice) {
    // Works on a copy, because the state of a voice without a source is not refreshed: scaling it
    // in place by 0.5 would give 0.5, 0.25, 0.125 over three frames.
    ChannelState state = voice.state;
    const bool isSilent = muted || !Use<Host>().IsInForeground();
    state.gain *= isSilent ? 0 : voice.volumeScale * GainOf(groupDecibels[IndexOf(voice.group)]);
    if (voice.channel != AudioDevice::NoChannel) {
        device->Update(voice.channel, state);
    } else {
        // Tried again on each update while all channels are busy; a late voice joins at the point
        // its clock has reached.
        voice.channel = device->Start(*voice.waveform, voice.secondsPlayed, state);
    }
}

}  // namespace Rubbleyard
