/*
 * Plays waveforms through OpenAL on a fixed pool of sources, made when the device opens. Start
 * takes a source from the front of `released`, and Stop or LetRingOut puts it at the back, so a
 * sound that is ringing out keeps its source as long as possible. Samples are uploaded on a
 * waveform's first start and kept until the device closes.
 */
#include "engine/audio/AudioDevice.h"

#include <array>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Rubbleyard {
namespace {

constexpr std::size_t ChannelCount = 64;
constexpr int LoopbackRate = 44100;

/// OpenAL's space is right-handed.
Vec3 Mirrored(const Vec3& v) {
    return {v.x, v.y, -v.z};
}

// The attributes are pairs of key and value, ended by a single 0. A loopback device has no
// hardware to take a format from, so its context must name one, and Render relies on it being
// stereo floats at LoopbackRate.
ALCcontext* CreateContext(ALCdevice* device, AudioOutput output) {
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (output == AudioOutput::Loopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate});
    }
    attributes.push_back(0);
    return alcCreateContext(device, attributes.data());
}

}  // namespace

struct AudioDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::array<ALuint, ChannelCount> channels{};
    /// The channels that no voice holds, longest released first. The latest may still be ringing out.
    std::vector<ALuint> released;
    // Keyed by address: if a waveform were freed and another took its place in memory, the old
    // sound would be played.
    std::map<const Waveform*, ALuint> buffers;

    ALuint BufferOf(const Waveform& waveform) {
        // A new entry starts as 0, which OpenAL never gives to a buffer, so 0 means not uploaded
        // yet.
        ALuint& buffer = buffers[&waveform];
        if (buffer != 0) return buffer;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, waveform.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, waveform.samples.data(),
                     static_cast<ALsizei>(waveform.samples.size() * sizeof(std::int16_t)), waveform.sampleRate);
        return buffer;
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    auto state = std::make_unique<State>();
    state->device = output == AudioOutput::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!state->device) return nullptr;
    state->context = CreateContext(state->device, output);
    if (!state->context) {
        alcCloseDevice(state->device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

AudioDevice::AudioDevice(std::unique_ptr<State> opened) : state(std::move(opened)) {
    alcMakeContextCurrent(state->context);
    alGenSources(ChannelCount, state->channels.data());
    state->released.assign(state->channels.begin(), state->channels.end());
}

// The order matters: OpenAL refuses to delete a buffer that a source still uses, both need the
// current context, and a context must be released and destroyed before its device is closed.
AudioDevice::~AudioDevice() {
    alDeleteSources(ChannelCount, state->channels.data());
    for (const auto& [waveform, buffer] : state->buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state->context);
    alcCloseDevice(state->device);
}

AudioDevice::Channel AudioDevice::Start(const Waveform& waveform, float fromSecond, const ChannelState& channelState) {
    if (state->released.empty()) return NoChannel;
    const Channel channel = state->released.front();
    state->released.erase(state->released.begin());
    // The source may still be ringing out, and OpenAL does not let the buffer of a playing source
    // be changed.
    alSourceStop(channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(state->BufferOf(waveform)));
    alSourcef(channel, AL_SEC_OFFSET, fromSecond);
    Update(channel, channelState);
    alSourcePlay(channel);
    return channel;
}

void AudioDevice::Update(Channel channel, const ChannelState& channelState) {
    const Vec3 position = Mirrored(channelState.position.value_or(Vec3()));
    alSourcef(channel, AL_GAIN, channelState.gain);
    alSourcef(channel, AL_PITCH, channelState.pitch);
    alSourcei(channel, AL_LOOPING, channelState.loop);
    // A sound without a position sits at the origin relative to the listener, so it has neither
    // direction nor distance. For a placed one with a `minDistance` of 6, OpenAL's default model
    // gives 6 / (6 + (12 - 6)), or half the gain, at a distance of 12.
    alSourcei(channel, AL_SOURCE_RELATIVE, !channelState.position);
    alSource3f(channel, AL_POSITION, position.x, position.y, position.z);
    alSourcef(channel, AL_REFERENCE_DISTANCE, channelState.minDistance);
}

void AudioDevice::Stop(Channel channel) {
    if (channel == NoChannel) return;
    alSourceStop(channel);
    LetRingOut(channel);
}

// Queues the channel at once, while it may still sound, and a later Start cuts it off. The caller
// must then forget the channel: released twice, it would be handed to two sounds.
void AudioDevice::LetRingOut(Channel channel) {
    if (channel != NoChannel) state->released.push_back(channel);
}

void AudioDevice::MoveListener(const Vec3& position, const Vec3& forward, const Vec3& up) {
    const Vec3 ears = Mirrored(position);
    const Vec3 ahead = Mirrored(forward);
    const Vec3 above = Mirrored(up);
    const std::array orientation{ahead.x, ahead.y, ahead.z, above.x, above.y, above.z};
    alListener3f(AL_POSITION, ears.x, ears.y, ears.z);
    alListenerfv(AL_ORIENTATION, orientation.data());
}

std::vector<float> AudioDevice::Render(float seconds) {
    // Half a second is 22050 frames, or 44100 floats.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * LoopbackRate));
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(state->device, samples.data(), frames);
    return samples;
}

}  // namespace Rubbleyard
