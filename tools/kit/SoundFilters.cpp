/*
 * Filters sounds and gives them echoes and reverberation. For the filters, `Passing` wraps a
 * `Filter` in a function that remembers its state, and `Shaped` feeds it the samples in order.
 * `Echo` and `Reverb` look back at their own earlier output instead, and lengthen the sound to
 * hold the tail.
 */
#include <array>

#include "engine/math/Scalar.h"
#include "kit/Sound.h"

namespace Rubbleyard {
namespace {

// 19845 Hz, short of half the sample rate, where the tangent in `Step` would run to infinity.
constexpr float HighestCutoff = 0.45f * Sound::SampleRate;
/// 60 dB down.
constexpr float Inaudible = 0.001f;

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Bands {
        float low;
        float band;
        float high;
    };

    // The resonance is a divisor, so it must not be zero.
    explicit Filter(float resonance) : damping(1 / resonance) {}

    Bands Step(float input, float frequency) {
        // A steady frequency computes the tangent only once. The initial zeros agree with each
        // other, as the tangent of 0 is 0.
        if (frequency != tunedTo) {
            tunedTo = frequency;
            rate = std::tan(Pi * std::min(frequency, HighestCutoff) / Sound::SampleRate);
        }
        // Solves for the high band in terms of this sample's own low and band outputs, so the
        // feedback has no delay of one sample.
        const float high = (input - (damping + rate) * bandState - lowState) / (1 + rate * (damping + rate));
        const float band = rate * high + bandState;
        const float low = rate * band + lowState;
        bandState = band + rate * high;
        lowState = low + rate * band;
        // Scaling the band by the damping gives it a gain of 1 at its centre, whatever the
        // resonance.
        return {low, band * damping, high};
    }

private:
    float damping;
    float tunedTo = 0;
    float rate = 0;
    float bandState = 0;
    float lowState = 0;
};

auto Passing(float Filter::Bands::*kept, const Glide& frequency, float resonance, float length) {
    // Everything is captured by copy, so the function outlives the arguments, and each call of
    // `Passing` starts with a fresh filter.
    return [=, filter = Filter(resonance)](float sample, float second) mutable {
        return filter.Step(sample, frequency.At(second / length)).*kept;
    };
}

/// The repeats of a sound between two soft walls, without the sound itself.
std::vector<float> Reflections(const std::vector<float>& input, float delay, float feedback) {
    constexpr float Brightness = 0.6f;
    const std::size_t lag = Sound::SampleCount(delay);
    std::vector<float> output(input.size());
    float dulled = 0;
    for (std::size_t i = lag; i < output.size(); ++i) {
        // Each trip round loses some treble, since the running average moves only 0.6 of the way
        // to the new value.
        dulled = Lerp(dulled, output[i - lag], Brightness);
        // The output is as long as the input, so the caller must append silence for the repeats to
        // ring into.
        output[i] = input[i - lag] + dulled * feedback;
    }
    return output;
}

/// Smears a sound in time without changing its colour.
std::vector<float> Diffused(const std::vector<float>& input, float delay) {
    constexpr float Spread = 0.6f;
    const std::size_t lag = Sound::SampleCount(delay);
    std::vector<float> output(input.size());
    for (std::size_t i = 0; i < output.size(); ++i) {
        // An all-pass filter: feeding input and output back with matching factors leaves each
        // frequency's strength as it was. Before the first `lag` samples the past counts as
        // silence.
        output[i] = -Spread * input[i] + (i < lag ? 0 : input[i - lag] + Spread * output[i - lag]);
    }
    return output;
}

}  // namespace

Sound Sound::LowPass(const Glide& cutoff, float resonance) const {
    return Shaped(Passing(&Filter::Bands::low, cutoff, resonance, Seconds()));
}

Sound Sound::HighPass(const Glide& cutoff, float resonance) const {
    return Shaped(Passing(&Filter::Bands::high, cutoff, resonance, Seconds()));
}

Sound Sound::BandPass(const Glide& centre, float resonance) const {
    return Shaped(Passing(&Filter::Bands::band, centre, resonance, Seconds()));
}

Sound Sound::Echo(float delay, float feedback) const {
    // The number of repeats until the level falls to 0.001: a feedback of 0.5 needs 10.
    const auto repeats = static_cast<std::size_t>(std::ceil(std::log(Inaudible) / std::log(feedback)));
    const std::size_t lag = SampleCount(delay);
    Sound result = *this;
    result.samples.resize(samples.size() + repeats * lag);
    // Works in place and forwards, so the sample read already holds earlier echoes and one
    // addition yields the whole series.
    for (std::size_t i = lag; i < result.samples.size(); ++i) result.samples[i] += result.samples[i - lag] * feedback;
    return result;
}

Sound Sound::Reverb(float seconds, float wet) const {
    // No two delays share a beat, or the room would ring at one pitch.
    constexpr std::array WallDelays{0.0233f, 0.0283f, 0.0337f, 0.0389f, 0.0443f, 0.0509f};
    constexpr std::array DiffusionDelays{0.0079f, 0.0047f, 0.0019f};

    std::vector<float> input = samples;
    // Silence for the tail to sound in.
    input.resize(samples.size() + SampleCount(seconds));
    Sound room;
    // The feedback is chosen per wall so that each one falls to 0.001 after `seconds`, however
    // short its delay. For 0.6 seconds the first wall gets about 0.77.
    for (const float delay : WallDelays)
        room.Add(Sound(Reflections(input, delay, std::pow(Inaudible, delay / seconds))));
    // One after another, so each pass smears the echoes left by the one before.
    for (const float delay : DiffusionDelays) room.samples = Diffused(room.samples, delay);
    // The original stays at full level. The fade over the last quarter keeps the tail from being
    // cut off, and dividing by the number of walls evens out their sum.
    return *this + room.FadeOut(seconds / 4) * (2 * wet / WallDelays.size());
}

}  // namespace Rubbleyard
