/*
 * Shapes and mixes sounds held as float samples, and writes them out as WAV. Most effects pass a
 * function to `Shaped`, which calls it for the samples in order and returns a new sound; `Add`
 * alone changes its own sound. Levels are free to pass 1 on the way, since `ToWav` rescales by the
 * loudest sample before it rounds to 16 bits.
 */
#include "kit/Sound.h"

#include <stdexcept>
#include <string_view>

#include "engine/math/Scalar.h"

namespace Rubbleyard {
namespace {

/// Leaves room for the peaks that resampling makes between samples.
constexpr float SafePeak = 0.85f;
/// A sound that starts or stops faster than this clicks.
constexpr float SoftStart = 0.0005f;
constexpr float SoftEnd = 0.02f;

/// Blends the two of evenly spaced `values` that lie around `progress`.
template <class Blend>
float Along(const std::vector<float>& values, float progress, Blend blend) {
    // Three values at progress 0.25 give place 0.5, halfway between the first two. There must be
    // at least one value.
    const float place = Clamp01(progress) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // At progress 1 there is no next value to blend with.
    if (index + 1 == values.size()) return values.back();
    return blend(values[index], values[index + 1], place - static_cast<float>(index));
}

void PutText(std::vector<std::uint8_t>& file, std::string_view text) {
    for (const char letter : text) file.push_back(static_cast<std::uint8_t>(letter));
}

void PutNumber(std::vector<std::uint8_t>& file, std::size_t value, int bytes) {
    // Lowest byte first, as WAV requires: 44100 becomes 44 AC 00 00 in hexadecimal.
    for (int byte = 0; byte < bytes; ++byte) file.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

// Writes the 44 bytes that come before the samples. The sizes are fixed here, so exactly
// `sampleCount` samples of two bytes must follow. One second has 88200 bytes of data and a first
// size of 88236.
std::vector<std::uint8_t> WavHeader(std::size_t sampleCount) {
    constexpr std::size_t BytesPerSample = 2;
    constexpr std::size_t FormatSize = 16;
    constexpr std::size_t HeaderSizeAfterRiff = 36;
    constexpr std::size_t PlainSamples = 1;
    constexpr std::size_t Channels = 1;

    std::vector<std::uint8_t> file;
    PutText(file, "RIFF");
    PutNumber(file, HeaderSizeAfterRiff + sampleCount * BytesPerSample, 4);
    PutText(file, "WAVEfmt ");
    PutNumber(file, FormatSize, 4);
    PutNumber(file, PlainSamples, 2);
    PutNumber(file, Channels, 2);
    PutNumber(file, Sound::SampleRate, 4);
    PutNumber(file, Sound::SampleRate * BytesPerSample, 4);
    PutNumber(file, BytesPerSample, 2);
    PutNumber(file, 8 * BytesPerSample, 2);
    PutText(file, "data");
    PutNumber(file, sampleCount * BytesPerSample, 4);
    return file;
}

}  // namespace

float Glide::At(float progress) const {
    if (values.size() == 1) return values.front();
    // Pitch is heard in ratios.
    return Along(values, progress, [](float from, float to, float t) { return from * std::pow(to / from, t); });
}

std::size_t Sound::SampleCount(float seconds) {
    // Computed in double, as a float cannot hold each sample number of a long sound.
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * SampleRate));
}

Sound Sound::operator*(float gain) const {
    return Shaped([gain](float sample, float) { return sample * gain; });
}

Sound& Sound::Add(const Sound& other, float start) {
    const std::size_t offset = SampleCount(start);
    // Grows with silence where needed and never shortens.
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i];
    return *this;
}

Sound Sound::Reversed() const {
    return Sound({samples.rbegin(), samples.rend()});
}

// With a half-life of 0.04 the level is a quarter after 0.08 seconds. The short fades keep both
// ends from clicking, and the second takes at most half of a very short sound.
Sound Sound::Decay(float halfLife) const {
    return Shaped([halfLife](float sample, float second) { return sample * std::exp2(-second / halfLife); })
        .FadeIn(SoftStart)
        .FadeOut(std::min(SoftEnd, Seconds() / 2));
}

Sound Sound::FadeIn(float seconds) const {
    // A length of zero matches no sample, so it never divides by zero.
    return Shaped(
        [seconds](float sample, float second) { return second < seconds ? sample * second / seconds : sample; });
}

Sound Sound::FadeOut(float seconds) const {
    Sound result = *this;
    for (std::size_t left = 0; left < std::min(SampleCount(seconds), samples.size()); ++left) {
        // Counts back from the last sample, which becomes exactly 0. A fade longer than the sound
        // starts partway down.
        result.samples[samples.size() - 1 - left] *= static_cast<float>(left) / SampleRate / seconds;
    }
    return result;
}

Sound Sound::Envelope(const std::vector<float>& levels) const {
    return Shaped([&](float sample, float second) { return sample * Along(levels, second / Seconds(), Lerp<float>); });
}

Sound Sound::Tremolo(const Glide& rate, float depth) const {
    float turns = 0;
    return Shaped([&](float sample, float second) {
        // Adds up the phase instead of computing it from the time, so a gliding rate causes no
        // jumps. This relies on samples arriving in order.
        turns = std::fmod(turns + rate.At(second / Seconds()) / SampleRate, 1.0f);
        return sample * (1 - depth * (1 - std::cos(2 * Pi * turns)) / 2);
    });
}

Sound Sound::Drive(float amount) const {
    // Dividing by tanh(amount) keeps a sample of 1 at 1, so `amount` must not be zero. At 3, a
    // sample of 0.5 rises to about 0.91.
    return Shaped([amount](float sample, float) { return std::tanh(sample * amount) / std::tanh(amount); });
}

Sound Sound::Looped(float crossfade) const {
    // At most half, so that the blended start and the tail do not overlap.
    const std::size_t blended = std::min(SampleCount(crossfade), samples.size() / 2);
    const std::size_t length = samples.size() - blended;
    Sound loop = *this;
    for (std::size_t i = 0; i < blended; ++i) {
        const float angle = Pi / 2 * static_cast<float>(i) / static_cast<float>(blended);
        // The first sample becomes `samples[length]`, which originally followed the loop's last
        // one, so the seam is continuous. The squares of sine and cosine add up to 1, which keeps
        // the power of noise steady through the blend. One second with a crossfade of 0.1 leaves
        // 0.9.
        loop.samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
    }
    loop.samples.resize(length);
    return loop;
}

Sound Sound::Wrapped(float seconds) const {
    std::vector<float> loop(SampleCount(seconds));
    // In a loop of 2 seconds, sample 90000 lands on 90000 - 88200 = 1800. Longer tails go round
    // again, and `seconds` must come to at least one sample.
    for (std::size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
    return Sound(std::move(loop));
}

Sound Sound::Normalized(float peak) const {
    float loudest = 0;
    for (const float sample : samples) {
        // Checked for each sample, because `std::max` would pass over a NaN here.
        if (!std::isfinite(sample)) throw std::domain_error("a sound has a sample that is not finite");
        loudest = std::max(loudest, std::abs(sample));
    }
    // Also reached by a sound without samples.
    if (loudest == 0) throw std::domain_error("a sound is silent");
    return *this * (peak / loudest);
}

std::vector<std::uint8_t> Sound::ToWav(float loudness) const {
    std::vector<std::uint8_t> file = WavHeader(samples.size());
    // The peak is at most 0.85 * 32767, about 27852, so rounding stays within 16 bits.
    const Sound scaled = Normalized(SafePeak * Clamp01(loudness) * INT16_MAX);
    for (const float sample : scaled.samples) PutNumber(file, static_cast<std::uint16_t>(std::lround(sample)), 2);
    return file;
}

}  // namespace Rubbleyard
