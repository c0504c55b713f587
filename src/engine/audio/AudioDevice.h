#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Waveform.h"
#include "engine/math/Vector.h"

namespace Rubbleyard {

enum class AudioOutput {
    Speakers,
    /// Plays only when asked for its samples, so that a test can listen.
    Loopback
};

/// How one sound is to be heard.
struct ChannelState {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// None for a sound that is not placed in space.
    std::optional<Vec3> position;
    float minDistance = 1;
};

/// The sound output. Only the mixer uses it.
class AudioDevice {
public:
    using Channel = unsigned;
    /// Stands for a sound that found every channel busy; stopping it is harmless.
    static constexpr Channel NoChannel = 0;

    /// Null when there is no such output.
    static std::unique_ptr<AudioDevice> Open(AudioOutput output);
    ~AudioDevice();

    /// The waveform must outlive the device.
    Channel Start(const Waveform& waveform, float fromSecond, const ChannelState& state);
    void Update(Channel channel, const ChannelState& state);
    void Stop(Channel channel);
    /// Frees the channel once its sound has ended.
    void LetRingOut(Channel channel);
    void MoveListener(const Vec3& position, const Vec3& forward, const Vec3& up);
    /// For the loopback output: left and right samples in turn.
    std::vector<float> Render(float seconds);

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> opened);

    std::unique_ptr<State> state;
};

}  // namespace Rubbleyard
