#include "content/audio/CommonSounds.h"
#include "engine/math/RandomGenerator.h"
#include "kit/AssetList.h"
#include "kit/SoundSources.h"

namespace Rubbleyard {
namespace {

/// Long enough that its birds and gusts do not seem to repeat.
constexpr float BedSeconds = 24;
/// The steady layers run on this long and are blended back into their start.
constexpr float Crossfade = 1.5f;

/// Air moving over roofs or a field: a hiss that swells and falls with the gusts.
Sound Wind(float centre, const std::vector<float>& gusts, int seed) {
    const Sound air = Noise(BedSeconds + Crossfade, seed).BandPass(centre, 0.8f).LowPass(centre * 2);
    return air.Envelope(gusts);
}

/// A small bird's call: a few quick chirps that rise and fall.
Sound Chirps(RandomGenerator& random) {
    const int count = random.Int(2, 5);
    const float pitch = random.Real(2800, 4200);
    Sound call;
    for (int chirp = 0; chirp < count; ++chirp) {
        const float top = pitch * random.Real(1.05f, 1.3f);
        const Sound one = Sine({pitch, top, pitch * 0.9f}, 0.07f).FadeIn(0.008f).Decay(0.02f);
        call.Add(one * random.Real(0.6f, 1), static_cast<float>(chirp) * random.Real(0.09f, 0.14f));
    }
    return call.Reverb(0.5f, 0.3f);
}

/// A car going by some streets away: a low swell and nothing else.
Sound FarCar(int seed) {
    constexpr float Passing = 5;
    return Rumble({160, 240, 150}, Passing, seed).LowPass(300).Envelope({0, 0.4f, 1, 0.5f, 0});
}

/// A crow somewhere over the field.
Sound Caw(RandomGenerator& random) {
    const int count = random.Int(1, 3);
    Sound call;
    for (int caw = 0; caw < count; ++caw) {
        const Sound one = Saw({560, 500, 430}, 0.22f).BandPass(1100, 3).Envelope({0, 1, 0.7f, 0});
        call.Add(one, static_cast<float>(caw) * random.Real(0.3f, 0.4f));
    }
    return call.Reverb(0.9f, 0.35f);
}

/// Scatters `make`'s sounds over the loop, one about every `gap` seconds.
template <class Make>
void Scatter(Sound& bed, RandomGenerator& random, float gap, float level, Make make) {
    for (float at = random.Real(0, gap); at < BedSeconds; at += gap * random.Real(0.6f, 1.5f)) {
        bed.Add(make() * (level * random.Real(0.5f, 1)), at);
    }
}

/// A street of shops on a still day: the far hum of traffic, a breeze, sparrows and now and then a passing car.
Sound TownAmbience() {
    RandomGenerator random(7);
    const Sound hum = Rumble(220, BedSeconds + Crossfade, 3).Tremolo(1 / 6.0f, 0.3f);
    const Sound breeze = Wind(700, {0.4f, 0.7f, 0.5f, 1, 0.6f, 0.3f, 0.5f, 0.8f, 0.4f}, 5);
    Sound bed = (hum * 0.5f + breeze * 0.35f).Looped(Crossfade);
    Scatter(bed, random, 3.5f, 0.18f, [&] { return Chirps(random); });
    int cars = 0;
    Scatter(bed, random, 9, 0.3f, [&] { return FarCar(++cars); });
    return bed.Wrapped(BedSeconds);
}

/// Open ground outside town: gusts over the grass, insects in it, and a crow far off.
Sound ProvingGroundAmbience() {
    RandomGenerator random(11);
    const Sound gusts = Wind(450, {0.3f, 1, 0.5f, 0.8f, 0.2f, 0.6f, 1, 0.4f, 0.3f}, 9);
    const Sound whistle = Noise(BedSeconds + Crossfade, 13).BandPass(1700, 7).Envelope({0.2f, 1, 0.1f, 0.7f, 0.2f});
    const Sound insects = Noise(BedSeconds + Crossfade, 17).BandPass(5200, 5).Tremolo(24, 0.8f);
    Sound bed = (gusts * 0.5f + whistle * 0.06f + insects * 0.08f).Looped(Crossfade);
    Scatter(bed, random, 8, 0.12f, [&] { return Caw(random); });
    return bed.Wrapped(BedSeconds);
}

}  // namespace

void AddAmbience(AssetList& assets) {
    assets.AddSound("TownAmbience", TownAmbience, 0.7f);
    assets.AddSound("ProvingGroundAmbience", ProvingGroundAmbience, 0.7f);
}

}  // namespace Rubbleyard
