#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Rubbleyard {

/// A frequency in hertz: steady (`440`) or gliding through evenly spaced values (`{900, 60}`) over a sound's length.
class Glide {
public:
    Glide(float steady) : values{steady} {}
    Glide(std::initializer_list<float> through) : values(through) {}

    /// `progress` runs from 0 to 1.
    float At(float progress) const;

private:
    std::vector<float> values;
};

/// A mono sound under construction. Start from those of SoundSources.h, shape them, and mix them with `+` and `*`:
///
///     const Sound crack = Noise(0.3f).LowPass({9000, 900}).Decay(0.04f);
///     const Sound thump = Sine({180, 45}, 0.25f).Decay(0.06f);
///     return (crack + thump * 0.8f).Drive(3).Reverb(0.6f, 0.2f);
///
/// Times are in seconds.
class Sound {
public:
    static constexpr int SampleRate = 44100;

    Sound() = default;
    explicit Sound(std::vector<float> values) : samples(std::move(values)) {}

    static std::size_t SampleCount(float seconds);
    float Seconds() const { return static_cast<float>(samples.size()) / SampleRate; }

    /// Mixes; the result is as long as the longer.
    Sound operator+(const Sound& other) const { return Sound(*this).Add(other); }
    Sound operator*(float gain) const;
    /// Mixes `other` in from `start` on.
    Sound& Add(const Sound& other, float start = 0);
    /// Begins after a silence.
    Sound Delayed(float seconds) const { return Sound().Add(*this, seconds); }
    Sound Reversed() const;

    /// Dies away, to a half in every `halfLife`, and ends in silence.
    Sound Decay(float halfLife) const;
    Sound FadeIn(float seconds) const;
    Sound FadeOut(float seconds) const;
    /// Follows evenly spaced levels: `{0, 1, 0.3f, 0}` swells and ebbs.
    Sound Envelope(const std::vector<float>& levels) const;
    /// Throbs; at a depth of 1 it dips to silence.
    Sound Tremolo(const Glide& rate, float depth) const;

    /// A resonance above 0.7 makes the filter ring at its frequency.
    Sound LowPass(const Glide& cutoff, float resonance = 0.7f) const;
    Sound HighPass(const Glide& cutoff, float resonance = 0.7f) const;
    Sound BandPass(const Glide& centre, float resonance = 2) const;
    /// Saturates: 1 is warm, 4 punchy, 10 harsh.
    Sound Drive(float amount) const;
    /// Repeats every `delay`, each time scaled by `feedback`, which is below 1.
    Sound Echo(float delay, float feedback) const;
    /// Adds a room's tail of that length; `wet` 0.15 is subtle and 0.5 a hall.
    Sound Reverb(float seconds, float wet) const;

    /// A seamless loop of a steady sound: the last `crossfade` is blended into the start.
    Sound Looped(float crossfade = 0.1f) const;
    /// A seamless loop of a pattern: whatever rings past `seconds` is mixed into the start.
    Sound Wrapped(float seconds) const;
    /// Scales the loudest sample to `peak`.
    Sound Normalized(float peak = 1) const;

    /// The bytes of a 16-bit WAV file whose loudest sample is `loudness` (0..1) of a safe level below clipping.
    std::vector<std::uint8_t> ToWav(float loudness = 1) const;

private:
    /// A copy with each sample replaced by `shape(sample, second)`.
    template <class Shape>
    Sound Shaped(Shape shape) const {
        Sound result = *this;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            result.samples[i] = shape(samples[i], static_cast<float>(i) / SampleRate);
        }
        return result;
    }

    std::vector<float> samples;
};

}  // namespace Rubbleyard
