/*
 * Synthesizes the melee weapon sounds by layering filtered noise, crackle and simple waves. Whoosh
 * and Buzz are shared bases, so changing either alters several sounds at once. AddMeleeSounds
 * passes the builder functions themselves, not finished sounds, to the asset list.
 */
#include "kit/AssetList.h"
#include "kit/SoundSources.h"

namespace Rubbleyard {
namespace {

/// It plays as the blow lands, so it peaks early.
Sound Whoosh(float pitch, float seconds) {
    // For a pitch of 520 the band moves through 520, 832, 260 and about 173.
    return Noise(seconds).BandPass({pitch, pitch * 1.6f, pitch / 2, pitch / 3}).Envelope({0, 1, 0.5f, 0.2f, 0.05f, 0});
}

Sound HammerSwing() {
    return Whoosh(520, 0.3f);
}

Sound StormHammerSwing() {
    const Sound arcs = Crackle({900, 60}, 0.45f).HighPass(1500).Decay(0.1f);
    const Sound growl = Saw({120, 55}, 0.45f).LowPass(700).FadeIn(0.02f).Decay(0.08f);
    // Whoosh and arcs are normalized before mixing, so their balance does not hang on how much
    // level the filters leave.
    return (Whoosh(380, 0.35f).Normalized() + arcs.Normalized(0.6f) + growl * 0.6f).Reverb(0.5f, 0.2f);
}

Sound StormStrike() {
    const Sound crack = Noise(0.5f).HighPass({3000, 400}).Decay(0.045f);
    const Sound tear = Crackle({2500, 80}, 0.7f).Decay(0.14f);
    const Sound roll = Rumble({500, 140, 70}, 2.2f).Tremolo({11, 4}, 0.5f).Decay(0.45f);
    // Drive acts on the summed layers, so they distort together; Reverb follows it, so the tail is
    // not distorted.
    return (crack + tear * 0.8f + roll * 1.2f + Sine({110, 35}, 0.6f).Decay(0.13f)).Drive(3).Reverb(1.2f, 0.25f);
}

Sound ChainsawMotor() {
    constexpr float Seconds = 1.1f;
    constexpr float Firing = 80;
    // In 1.1 seconds the saw makes 88 cycles, the square 44 and the final tremolo 11, so each ends
    // where it began.
    const Sound engine = (Saw(Firing, Seconds) + Square(Firing / 2, Seconds) * 0.4f).LowPass(1500, 2.5f);
    const Sound chain = Noise(Seconds).BandPass(2600, 1.5f).Tremolo(Firing, 1);
    return (engine + chain * 1.2f).Drive(3).Tremolo(10, 0.2f).Looped();
}

/// Two buzzes that beat against each other.
Sound Buzz(const Glide& low, const Glide& high, const Glide& cutoff, float seconds) {
    return (Saw(low, seconds) + Saw(high, seconds) * 0.7f).LowPass(cutoff, 1.6f);
}

Sound BladeHum() {
    // Tones at 90 and 92 Hz beat twice a second.
    return Buzz(90, 92, 420, 2.1f).Looped();
}

Sound BladeSwing() {
    return Buzz({95, 150, 110, 80}, {98, 156, 113, 82}, {500, 1500, 700, 350}, 0.45f).Envelope({0, 1, 0.7f, 0.25f, 0});
}

Sound BladeSwitch() {
    const Sound hiss = Noise(0.5f).BandPass({5000, 900}).Decay(0.07f);
    // The hiss joins after the envelope, which starts at 0 and would mute its onset.
    return Buzz({45, 170, 92}, {47, 175, 94}, {2600, 500}, 0.55f).Envelope({0, 1, 0.8f, 0.5f, 0.25f, 0}) + hiss * 1.5f;
}

Sound BladeHit() {
    const Sound zap = Modulated({900, 180}, 0.35f, 1.41f, 6).Decay(0.05f);
    return (zap * 0.6f + Crackle({2200, 200}, 0.4f).Decay(0.08f) + Noise(0.3f).HighPass(3500).Decay(0.06f) * 0.4f)
        .Drive(2);
}

}  // namespace

void AddMeleeSounds(AssetList& assets) {
    assets.AddSound("HammerSwing", HammerSwing, 0.6f);
    assets.AddSound("StormHammerSwing", StormHammerSwing, 0.75f);
    assets.AddSound("StormStrike", StormStrike);
    assets.AddSound("ChainsawMotor", ChainsawMotor, 0.5f);
    assets.AddSound("BladeHum", BladeHum, 0.22f);
    assets.AddSound("BladeSwing", BladeSwing, 0.55f);
    assets.AddSound("BladeSwitch", BladeSwitch, 0.55f);
    assets.AddSound("BladeHit", BladeHit, 0.4f);
}

}  // namespace Rubbleyard
