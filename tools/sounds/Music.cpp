/*
 * Renders a 16-bar tune from a table of chords and melody notes. HomeMusic walks the table, has
 * Pitched turn each bar into bass, strums and marimba, adds the same drum bar to each, and places
 * the result in time. Steps are half beats, and StartOf alone turns them into seconds, so tempo
 * and swing apply to all parts alike.
 */
#include <array>

#include "kit/AssetList.h"
#include "kit/SoundSources.h"

namespace Rubbleyard {
namespace {

constexpr float BeatSeconds = 60.0f / 108;
constexpr int StepsInBar = 8;
/// How far into a beat its second half comes; past 0.5 the tune swings.
constexpr float Swing = 0.58f;
// Zero marks silence, so a melody cannot use note number 0.
constexpr int Rest = 0;

// Notes are semitone numbers with 60 as middle C.
struct Chord {
    int bass;
    std::array<int, 3> notes;
};

// The upper notes of all six chords stay within 59 to 69, using inversions, so the harmony moves
// little while the bass takes the root.
constexpr Chord CMajor{48, {60, 64, 67}};
constexpr Chord AMinor{45, {60, 64, 69}};
constexpr Chord FMajor{41, {60, 65, 69}};
constexpr Chord GMajor{43, {59, 62, 67}};
constexpr Chord EMinor{40, {59, 64, 67}};
constexpr Chord DMinor{50, {62, 65, 69}};

struct Bar {
    Chord chord;
    std::array<int, StepsInBar> melody;
};

// A row with fewer than eight melody values is filled with zeros, which are rests.
constexpr std::array<Bar, 16> HomeTune{{
    {CMajor, {76, Rest, 79, 76, Rest, 72, 74, 76}},
    {AMinor, {72, Rest, 69, Rest, Rest, Rest, 72, 74}},
    {FMajor, {77, Rest, 81, 77, Rest, 72, 74, 77}},
    {GMajor, {74, Rest, Rest, 79, Rest, Rest, Rest, Rest}},
    {CMajor, {76, Rest, 79, 76, Rest, 72, 74, 76}},
    {AMinor, {81, Rest, 76, Rest, Rest, 72, 76, 79}},
    {FMajor, {77, Rest, 76, 74, Rest, 72, 69, 71}},
    {CMajor, {72, Rest, Rest, Rest, Rest, Rest, 76, 79}},
    {FMajor, {81, Rest, Rest, 81, 84, Rest, 81, Rest}},
    {GMajor, {79, Rest, Rest, 74, Rest, Rest, 74, 77}},
    {EMinor, {79, Rest, Rest, 79, 83, Rest, 79, Rest}},
    {AMinor, {76, Rest, Rest, 72, Rest, Rest, 72, 76}},
    {DMinor, {77, Rest, 74, 77, Rest, 81, 79, 77}},
    {CMajor, {76, Rest, 72, 76, Rest, 79, 76, 72}},
    {FMajor, {69, Rest, 72, Rest, 77, Rest, 76, 72}},
    {GMajor, {74, Rest, Rest, Rest, Rest, 67, 71, 74}},
}};

Sound Marimba(int note) {
    return Struck(NotePitch(note), {1, 4}, 0.11f).FadeIn(0.002f).LowPass(2600);
}

Sound Bass(int note) {
    return Modulated(NotePitch(note), 0.5f, 1, 1.1f).FadeIn(0.008f).Decay(0.17f).FadeOut(0.1f);
}

Sound Strum(const Chord& chord) {
    constexpr float StringGap = 0.012f;
    Sound strum;
    float start = 0;
    for (const int note : chord.notes) {
        // Strings enter 12 ms apart, so the third sounds 24 ms after the first.
        strum.Add(Saw(NotePitch(note), 0.3f).LowPass({2000, 450}).Decay(0.07f), start);
        start += StringGap;
    }
    return strum;
}

float StartOf(int step) {
    const int beat = step / 2;
    // Step 3 is beat 1 plus 0.58, about 0.88 seconds. Steps past one bar work too: step 8 gives
    // four beats, about 2.22 seconds.
    return BeatSeconds * (static_cast<float>(beat) + (step % 2 == 0 ? 0 : Swing));
}

Sound Drums() {
    const Sound kick = Sine({130, 48}, 0.16f).Decay(0.04f);
    const Sound block = Struck(880, {1, 2.6f}, 0.012f);
    Sound bar;
    for (int step = 0; step < StepsInBar; ++step) {
        const Sound shaker = Noise(0.07f, step).HighPass(6500).FadeIn(0.008f).Decay(0.014f);
        bar.Add(shaker * (step % 2 == 0 ? 0.06f : 0.11f), StartOf(step));
        // The kick lands on steps 0 and 4, the block on 2 and 6, so they alternate on the beats.
        if (step % 4 == 0) bar.Add(kick * 0.45f, StartOf(step));
        if (step % 4 == 2) bar.Add(block * 0.13f, StartOf(step));
    }
    return bar;
}

Sound Pitched(const Bar& bar) {
    constexpr int Fifth = 7;
    const Sound strum = Strum(bar.chord) * 0.12f;
    Sound sound = Bass(bar.chord.bass) * 0.42f;
    // Halfway through the bar the bass moves up a fifth, for example from 48 to 55.
    sound.Add(Bass(bar.chord.bass + Fifth) * 0.32f, StartOf(4));
    for (const int step : {2, 3, 6}) sound.Add(strum, StartOf(step));
    for (int step = 0; step < StepsInBar; ++step) {
        if (bar.melody[step] != Rest) sound.Add(Marimba(bar.melody[step]) * 0.55f, StartOf(step));
    }
    return sound;
}

Sound HomeMusic() {
    const Sound drums = Drums();
    Sound tune;
    int step = 0;
    for (const Bar& bar : HomeTune) {
        tune.Add(Pitched(bar) + drums, StartOf(step));
        step += StepsInBar;
    }
    // By now step is 128, so the loop is 64 beats, about 35.6 seconds. Reverb comes before Wrapped
    // so that its tail is part of what gets wrapped.
    return tune.Reverb(1.2f, 0.18f).Wrapped(StartOf(step));
}

}  // namespace

void AddMusic(AssetList& assets) {
    assets.AddSound("HomeMusic", HomeMusic, 0.6f);
}

}  // namespace Rubbleyard
