/*
 * Synthesises explosions, launches, energy weapons and flames, and registers them by name.
 * One-shot sounds layer a sharp attack over a longer tail and die away, while LaserHum and
 * FlameRoar hold a steady level and are looped.
 */
#include "kit/AssetList.h"
#include "kit/SoundSources.h"

namespace Rubbleyard {
namespace {

/// A crack, a thump in the chest, a rolling roar and falling grit. A `size` of 1 is a grenade.
Sound Explosion(float size, int seed) {
    // Length and most decay times grow with size, while the thump's starting pitch falls: 130 at
    // size 1, about 76 at 1.7. The size must be above zero.
    const float length = 1.8f * size;
    const Sound crack = Noise(0.3f, seed).LowPass({9000, 1200}).Decay(0.03f);
    const Sound thump = Sine({130 / size, 42, 30}, 0.7f * size).Decay(0.13f * size);
    const Sound roar = Rumble({1500, 380, 160, 90}, length, seed).Decay(0.24f * size);
    const Sound grit =
        Crackle({500, 120, 15}, length * 0.8f, seed).BandPass(1900, 0.8f).FadeIn(0.15f).Decay(0.35f * size);
    // The grit is added after Drive, so the distortion of the blast does not smear its separate
    // crackles.
    const Sound blast = (crack * 0.9f + thump + roar * 1.4f).Drive(3.5f) + grit.Delayed(0.2f) * 0.45f;
    // All are equally high at their peak, so a larger one can only be louder by being denser.
    return blast.Reverb(size, 0.22f).Normalized().Drive(size * size);
}

Sound RocketLaunch() {
    const Sound pop = Sine({210, 55}, 0.2f).Decay(0.045f) + Noise(0.1f).LowPass(4000).Decay(0.015f);
    const Sound whoosh = Noise(0.9f).BandPass({900, 2600, 1300, 600}, 1.2f).FadeIn(0.04f).Decay(0.2f);
    return (pop + whoosh * 1.6f + Rumble(400, 0.7f).Decay(0.15f) * 0.6f).Drive(2).Reverb(0.5f, 0.15f);
}

Sound Thunderclap() {
    const Sound zap = Modulated({2400, 300, 90}, 0.25f, 1.41f, 6).Decay(0.05f);
    const Sound tear = (Crackle({4000, 500}, 0.35f) + Noise(0.35f) * 0.4f).HighPass(900).Decay(0.06f);
    const Sound roll = Rumble({700, 200, 100}, 1.5f).Tremolo({11, 5}, 0.5f).Decay(0.26f);
    return (zap * 0.6f + tear + Sine({110, 36}, 0.5f).Decay(0.12f) + roll * 1.2f).Drive(3).Reverb(0.9f, 0.25f);
}

Sound LaserHum() {
    constexpr float Length = 1.1f;
    // Two saws 2 Hz apart drift in and out of step twice a second, which gives the hum a slow
    // throb.
    const Sound hum = (Saw(110, Length) + Saw(112, Length)).LowPass(1300, 2.5f) * 0.4f;
    const Sound whine = Modulated(880, Length, 0.5f, 1.5f).Tremolo(20, 0.6f) * 0.35f;
    return (hum + whine + Crackle(160, Length).HighPass(3000) * 0.3f).Looped();
}

Sound Ignition() {
    return Rumble({250, 1500, 500}, 0.5f).Envelope({0, 1, 0.7f, 0.3f, 0}) +
           Sine({70, 120, 50}, 0.3f).Decay(0.08f) * 0.5f;
}

Sound FlameRoar() {
    constexpr float Length = 2.1f;
    const Sound hiss = Noise(Length).BandPass(1800, 0.6f) * 0.25f;
    return (Rumble(520, Length).Tremolo(13, 0.3f) + hiss + Crackle(45, Length).BandPass(2200, 1) * 0.7f).Looped();
}

Sound Beep() {
    // The short fades keep the square wave from starting and stopping with a click.
    return Square(1760, 0.09f).LowPass(5000).FadeIn(0.003f).FadeOut(0.02f);
}

}  // namespace

void AddExplosiveSounds(AssetList& assets) {
    // Explosion takes arguments, so a lambda fixes them. Separate seeds give the three sizes
    // different noise.
    assets.AddSound("ExplosionSmall", [] { return Explosion(1, 1); });
    assets.AddSound("ExplosionMedium", [] { return Explosion(1.25f, 2); });
    assets.AddSound("ExplosionLarge", [] { return Explosion(1.7f, 3); });
    assets.AddSound("RocketLauncher", RocketLaunch, 0.8f);
    assets.AddSound("ThunderGun", Thunderclap, 0.9f);
    assets.AddSound("LaserGun", LaserHum, 0.35f);
    assets.AddSound("Flamethrower", Ignition, 0.6f);
    assets.AddSound("FlameRoar", FlameRoar, 0.55f);
    assets.AddSound("C4Tick", Beep, 0.2f);
}

}  // namespace Rubbleyard
