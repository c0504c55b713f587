/*
 * Raw waveforms are computed one sample at a time. `Generate` calls its function in sample order,
 * so each source can carry state from one call to the next: a running phase in `Oscillate`, a
 * random stream in `Noise` and a fading level in `Crackle`. `Rumble` and `Struck` are built on
 * finished sounds instead, by filtering noise or adding up sines.
 */
#include "kit/SoundSources.h"

#include "engine/math/RandomGenerator.h"

namespace Rubbleyard {
namespace {

/// Each sample is `next(progress)`.
template <class Next>
Sound Generate(float seconds, Next next) {
    std::vector<float> samples(Sound::SampleCount(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Progress starts at 0 and stays just below 1. With no samples the loop is skipped, so
        // nothing is divided by zero.
        samples[i] = next(static_cast<float>(i) / static_cast<float>(samples.size()));
    }
    return Sound(std::move(samples));
}

/// Each sample is `wave(turns so far, turns in one sample)`.
template <class Wave>
Sound Oscillate(const Glide& pitch, float seconds, Wave wave) {
    // Adding up the steps keeps the wave unbroken while the pitch glides; multiplying the current
    // pitch by the time would make the phase jump.
    double turns = 0;
    return Generate(seconds, [&](float progress) {
        const double step = pitch.At(progress) / Sound::SampleRate;
        const double sample = wave(turns, step);
        turns += step;
        return static_cast<float>(sample);
    });
}

double SineAt(double turns) {
    return std::sin(2 * std::numbers::pi * turns);
}

/// A ramp whose drop is rounded over two samples, which keeps high notes free of stray tones.
double SawAt(double turns, double step) {
    const double phase = turns - std::floor(turns);
    // `after` counts only in the first step past the drop and `before` only in the last step ahead
    // of it. With a step of 0.1 and a phase of 0.05, `after` is 0.5 and the ramp's -0.9 becomes
    // -0.65.
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

}  // namespace

Sound Sine(const Glide& pitch, float seconds) {
    return Oscillate(pitch, seconds, [](double turns, double) { return SineAt(turns); });
}

Sound Triangle(const Glide& pitch, float seconds) {
    // The arcsine straightens the sine into ramps between -Pi/2 and Pi/2, which the factor brings
    // to -1 and 1.
    return Oscillate(pitch, seconds, [](double turns, double) { return std::asin(SineAt(turns)) * 2 / Pi; });
}

Sound Square(const Glide& pitch, float seconds) {
    // Two saws half a turn apart have the same slope, so their difference is flat: 0.5 - (-0.5) =
    // 1 at a quarter turn, and -1 at three quarters.
    return Oscillate(pitch, seconds,
                     [](double turns, double step) { return SawAt(turns + 0.5, step) - SawAt(turns, step); });
}

Sound Saw(const Glide& pitch, float seconds) {
    return Oscillate(pitch, seconds, SawAt);
}

Sound Modulated(const Glide& pitch, float seconds, float ratio, float depth) {
    // `depth` is in radians, while `SineAt` takes turns.
    return Oscillate(pitch, seconds,
                     [=](double turns, double) { return SineAt(turns + depth / (2 * Pi) * SineAt(turns * ratio)); });
}

Sound Noise(float seconds, int seed) {
    RandomGenerator random(seed);
    return Generate(seconds, [&](float) { return random.Real(-1, 1); });
}

Sound Rumble(const Glide& cutoff, float seconds, int seed) {
    constexpr float LowestAudible = 25;
    return Noise(seconds, seed).LowPass(cutoff).LowPass(cutoff).HighPass(LowestAudible).Normalized();
}

Sound Crackle(const Glide& rate, float seconds, int seed) {
    constexpr float PopDecay = 0.985f;
    RandomGenerator random(seed);
    float level = 1;
    return Generate(seconds, [&](float progress) {
        const bool pops = random.Real() < rate.At(progress) / Sound::SampleRate;
        // A new pop replaces what is left of the last one. Squaring makes quiet pops commoner,
        // from 0.09 up to 1, and the decay halves a pop in about 46 samples.
        level = pops ? std::pow(random.Real(0.3f, 1), 2.0f) : level * PopDecay;
        return level * random.Real(-1, 1);
    });
}

Sound Struck(float pitch, const std::vector<float>& overtones, float halfLife) {
    constexpr float HalfLivesHeard = 8;
    Sound sound;
    float rank = 1;
    for (const float overtone : overtones) {
        // The place in the list, not the multiple itself, sets the fading: the third overtone has
        // a third of the life and of the loudness.
        const float life = halfLife / rank;
        sound.Add(Sine(pitch * overtone, life * HalfLivesHeard).Decay(life) * (1 / rank));
        ++rank;
    }
    return sound.Normalized();
}

float NotePitch(int note) {
    constexpr int ConcertA = 69;
    constexpr float ConcertPitch = 440;
    // Twelve steps double the pitch: note 81 gives 880, and note 60 about 261.6.
    return ConcertPitch * std::exp2(static_cast<float>(note - ConcertA) / 12);
}

}  // namespace Rubbleyard
