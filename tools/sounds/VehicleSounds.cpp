/*
 * Synthesizes engine loops, a tyre screech and two one-shot blasts. The loops are rendered for
 * Take seconds, which leaves Looped a surplus of Crossfade to blend over the seam.
 */
#include "kit/AssetList.h"
#include "kit/SoundSources.h"

namespace Rubbleyard {
namespace {

constexpr float LoopSeconds = 2;
constexpr float Crossfade = 0.25f;
constexpr float Take = LoopSeconds + Crossfade;

/// `firing` is in whole hertz and even, so that the tones meet themselves at the loop's seam.
Sound Engine(float firing, float brightness) {
    // The last saw is 1 Hz above twice the firing rate, so it beats once a second against the
    // first saw's second harmonic. A firing of 40 gives 40, 20 and 81.
    const Sound cylinders = Saw(firing, Take) + Square(firing / 2, Take) * 0.5f + Saw(firing * 2 + 1, Take) * 0.3f;
    const Sound exhaust = Rumble(brightness, Take).Tremolo(firing, 0.8f);
    // An even firing makes a quarter of it a multiple of 0.5 Hz, which still fits whole cycles
    // into two seconds.
    return (cylinders.LowPass(brightness, 1.5f) + exhaust * 0.6f).Tremolo(firing / 4, 0.25f).Drive(2).Looped(Crossfade);
}

Sound TankEngine() {
    const Sound tracks = Noise(Take, 3).BandPass(1700, 3).Tremolo(9, 1);
    return Engine(40, 420).Normalized() + tracks.Looped(Crossfade).Normalized(0.1f);
}

Sound Screech() {
    // The glide starts and ends at 940, so the pitch matches across the seam.
    const Sound squeal = Modulated({940, 1010, 910, 990, 940}, Take, 1.01f, 1.2f).Tremolo(23, 0.4f);
    return (squeal * 0.4f + Noise(Take, 5).BandPass(1500, 5).Normalized()).Looped(Crossfade);
}

Sound CannonShot() {
    const Sound crack = Noise(0.5f).LowPass({8000, 500}).Decay(0.05f);
    const Sound boom = Sine({130, 45, 30}, 1).Decay(0.16f) + Rumble({700, 90}, 1.4f).Decay(0.22f);
    // The struck metal enters at 0.6 seconds, after Drive but before Reverb, so it escapes the
    // distortion yet shares the echo.
    return (crack + boom).Drive(4).Add(Struck(310, {1, 2.8f, 5.4f}, 0.04f) * 0.2f, 0.6f).Reverb(1.2f, 0.25f);
}

Sound Wreck() {
    Sound wreck = (Rumble({1400, 120}, 1.6f, 7).Decay(0.25f) + Sine({95, 32}, 0.8f).Decay(0.14f)).Drive(3);
    float at = 0.08f;
    for (const float pitch : {420.0f, 660.0f, 290.0f, 870.0f, 530.0f}) {
        wreck.Add(Struck(pitch, {1, 2.8f, 5.4f, 8.9f}, 0.06f) * 0.25f, at);
        // Hits fall at about 0.08, 0.14, 0.26, 0.47 and 0.84 seconds, spreading out as the debris
        // settles.
        at *= 1.8f;
    }
    return wreck.Add(Crackle({60, 15}, 2.5f).FadeOut(1.5f) * 0.2f)
        .Reverb(0.9f, 0.2f)
        .Normalized()
        .Drive(2)
        .FadeIn(0.001f);
}

}  // namespace

void AddVehicleSounds(AssetList& assets) {
    constexpr float EngineLoudness = 0.45f;
    assets.AddSound(
        "TaxiEngine", [] { return Engine(64, 700); }, EngineLoudness);
    assets.AddSound(
        "RacerEngine", [] { return Engine(92, 1300); }, EngineLoudness);
    assets.AddSound("TankEngine", TankEngine, EngineLoudness);
    assets.AddSound("TyreScreech", Screech, 0.35f);
    assets.AddSound("CannonShot", CannonShot);
    assets.AddSound("Wreck", Wreck);
}

}  // namespace Rubbleyard
