/*
 * Synthesises gunshots and registers them by weapon name. Most are built on Report, which turns
 * three numbers into a snap, a darkening blast and a thump; Burst repeats it and Cycle adds the
 * mechanism's clacks. PlasmaShot is made from tones and crackle instead.
 */
#include "kit/AssetList.h"
#include "kit/SoundSources.h"

namespace Rubbleyard {
namespace {

// Filled by position at the call sites, so the order of the fields matters: {9500, 190, 0.03f} is
// brightness, depth, half-life.
struct ReportDesc {
    /// Where the blast's noise starts, before it darkens.
    float brightness;
    /// The pitch of the thump under it.
    float depth;
    // In seconds. Report lasts nine of these, 0.27 s for 0.03, so the blast has faded to 1/512
    // when it is cut off.
    float halfLife;
};

Sound Report(const ReportDesc& desc, int seed = 1) {
    const float length = desc.halfLife * 9;
    const Sound snap = Noise(0.02f, seed).HighPass(2500).Decay(0.003f);
    // For a brightness of 9500 the filter falls from 9500 through about 1583 to 250.
    const Sound blast = Noise(length, seed).LowPass({desc.brightness, desc.brightness / 6, 250}).Decay(desc.halfLife);
    const Sound thump = Sine({desc.depth, desc.depth / 2.5f, desc.depth / 3}, length).Decay(desc.halfLife * 1.2f);
    return (snap * 0.6f + blast * 1.3f + thump * 0.8f).Drive(3);
}

/// Effects that follow each other closely are dropped, so the sound of a fast gun holds several of its shots.
Sound Burst(const ReportDesc& desc, int shots, float period) {
    Sound burst;
    // The seed changes with the shot, so the noise is not an exact repeat.
    for (int shot = 0; shot < shots; ++shot) burst.Add(Report(desc, shot + 1), period * static_cast<float>(shot));
    return burst;
}

/// A pump or a bolt, drawn back and pushed home.
Sound Cycle(float pitch, float stroke) {
    const auto clack = [](float at) {
        return Struck(at, {1, 1.5f, 2.6f}, 0.01f) + Noise(0.05f).BandPass(at * 1.8f, 1).Decay(0.008f) * 2;
    };
    return clack(pitch) + clack(pitch * 0.72f).Delayed(stroke);
}

Sound PistolShot() {
    const Sound slide = Struck(2300, {1, 1.6f}, 0.008f).Delayed(0.05f);
    return (Report({7500, 260, 0.022f}) + slide * 0.2f).Reverb(0.4f, 0.16f);
}

Sound RifleShot() {
    return Report({9500, 190, 0.03f}).Reverb(0.6f, 0.2f);
}

Sound MachineGunShot() {
    return (Burst({5200, 140, 0.026f}, 2, 0.1f) + Cycle(1700, 0.1f).Delayed(0.04f) * 0.1f).Reverb(0.5f, 0.18f);
}

Sound MinigunShot() {
    const Sound motor = Saw(520, 0.24f).LowPass(2400).FadeIn(0.03f).FadeOut(0.04f);
    // The shots start at 0, 0.05, 0.1 and 0.15 s. One lasts about 0.12 s, so they overlap into a
    // continuous rattle.
    return (Burst({6500, 210, 0.013f}, 4, 0.05f) + motor * 0.1f).Reverb(0.35f, 0.14f);
}

Sound ShotgunShot() {
    const Sound boom = Report({4800, 120, 0.06f}) + Rumble({300, 70}, 0.6f).Decay(0.1f) * 0.5f;
    // The pump is added after Reverb and stays dry, close to the ear. Its clacks fall at 0.28 and
    // 0.44 s, behind the loudest part of the shot.
    return boom.Reverb(0.8f, 0.22f) + Cycle(850, 0.16f).Delayed(0.28f) * 0.3f;
}

Sound SniperShot() {
    const Sound crack = Report({13000, 150, 0.05f}).Echo(0.23f, 0.25f).Reverb(1.3f, 0.28f);
    return crack + Cycle(1450, 0.2f).Delayed(0.85f) * 0.18f;
}

Sound PlasmaShot() {
    const Sound zap = Modulated({1900, 520, 230, 130}, 0.32f, 1.41f, 3).Decay(0.06f);
    const Sound fizz = Crackle({2500, 200}, 0.3f).BandPass(4200).Decay(0.06f);
    return (zap + Sine({150, 55}, 0.25f).Decay(0.05f) * 0.7f + fizz).Drive(1.5f).Echo(0.07f, 0.3f).Reverb(0.5f, 0.15f);
}

}  // namespace

void AddGunSounds(AssetList& assets) {
    assets.AddSound("Pistol", PistolShot, 0.6f);
    assets.AddSound("Rifle", RifleShot, 0.65f);
    assets.AddSound("MachineGun", MachineGunShot, 0.9f);
    assets.AddSound("Minigun", MinigunShot, 0.72f);
    assets.AddSound("Shotgun", ShotgunShot, 1);
    assets.AddSound("SniperRifle", SniperShot, 0.8f);
    assets.AddSound("PlasmaRifle", PlasmaShot, 0.55f);
}

}  // namespace Rubbleyard
