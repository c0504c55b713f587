/*
 * Synthesises the interface, movement and material sounds from short tones and filtered noise, and
 * registers them. Clack, Thud and Hit are the shared building blocks; the rest layer them by
 * adding, scaling and delaying. Sounds with several takes pass the take number on as a seed, so
 * takes differ from one another by their number alone.
 */
#include "content/audio/CommonSounds.h"

#include "engine/math/RandomGenerator.h"
#include "kit/AssetList.h"
#include "kit/SoundSources.h"

namespace Rubbleyard {
namespace {

Sound Click() {
    return Sine({1100, 720}, 0.07f).Decay(0.011f) + Noise(0.02f).BandPass(3200).Decay(0.003f) * 0.6f;
}

Sound Spawn() {
    const Sound pop = Sine({170, 520, 860}, 0.11f).Envelope({0, 1, 0.9f, 0.5f, 0});
    const Sound puff = Noise(0.2f).BandPass({700, 2600}).Decay(0.035f);
    // The second note comes 0.06 s after the first, and the pair is held back by 0.08 s, so they
    // ring at 0.08 and 0.14 s, once the pop is under way.
    const Sound sparkle = Struck(NotePitch(88), {1, 2}, 0.04f) + Struck(NotePitch(95), {1, 2}, 0.05f).Delayed(0.06f);
    return (pop + puff * 0.5f + sparkle.Delayed(0.08f) * 0.22f).Reverb(0.35f, 0.12f);
}

// The partials are not whole multiples of the pitch, so this sounds like a struck part and not
// like a musical note.
Sound Clack(float pitch) {
    return Struck(pitch, {1, 1.7f, 2.9f, 4.3f}, 0.012f) * 0.6f + Noise(0.06f).BandPass(pitch * 2, 1).Decay(0.007f) +
           Sine({220, 120}, 0.06f).Decay(0.012f) * 0.5f;
}

// Three moves, starting at 0, 0.5 and 1 s. Going in, the slide is reversed and its clack waits
// 0.12 s, so the part scrapes first and then seats at about 0.62 s.
Sound Reload() {
    const Sound slide = Noise(0.13f).BandPass({1400, 3000}, 3).Envelope({0, 0.6f, 1, 0}) * 0.5f;
    const Sound magazineOut = Clack(1300) * 0.6f + slide;
    const Sound magazineIn = slide.Reversed() + Clack(760).Delayed(0.12f);
    const Sound bolt = Clack(1500) * 0.7f + slide + Clack(1050).Delayed(0.16f);
    return (magazineOut + magazineIn.Delayed(0.5f) + bolt.Delayed(1)).Reverb(0.2f, 0.1f);
}

// The tone lasts seven half-lives, by which time it is down to 1/128 and can stop without a click.
// A halfLife of 0.03 gives 0.21 s. The pitch drops to 40 percent on the way, from 130 to 52 for
// instance.
Sound Thud(float pitch, float halfLife) {
    return Sine({pitch, pitch * 0.4f}, halfLife * 7).Decay(halfLife);
}

/// One hit. `size` is near 1 for the usual piece; a smaller one sounds higher.
Sound Hit(MaterialLevel material, float size, int seed) {
    // Scales the pitches inversely, so size must stay above zero. At 1.5 a pitch of 290 becomes
    // about 193; at 0.5 it becomes 580.
    const float up = 1 / size;
    const Sound hiss = Noise(0.25f, seed);
    const Sound grit = Crackle({900, 60}, 0.25f, seed);
    switch (material) {
        case MaterialLevel::plant:
            return (hiss + grit * 2).BandPass({3600 * up, 1800 * up}, 0.9f).FadeIn(0.015f).Decay(0.05f);
        case MaterialLevel::human:
            return Thud(170 * up, 0.03f) + hiss.BandPass({1300 * up, 300 * up}, 2.5f).Decay(0.03f) * 2.5f;
        case MaterialLevel::tree:
            return Struck(290 * up, {1, 1.6f, 2.7f, 4.1f}, 0.022f) + grit.BandPass(1700 * up).Decay(0.025f) * 2;
        case MaterialLevel::plaster:
            return Thud(210 * up, 0.018f) * 0.7f + (hiss + grit).LowPass({3400 * up, 900 * up}).Decay(0.03f);
        case MaterialLevel::brick:
            return Thud(160 * up, 0.022f) + Struck(1150 * up, {1, 1.43f, 2.2f}, 0.008f) * 0.5f +
                   grit.BandPass(2400 * up, 0.8f).Decay(0.045f) * 2;
        case MaterialLevel::metal:
            return Struck(620 * up, {1, 1.59f, 2.76f, 4.07f, 5.4f}, 0.06f) + hiss.HighPass(2500).Decay(0.006f) * 0.6f;
        case MaterialLevel::extrame:
            return Struck(210 * up, {1, 2.32f, 3.9f, 6.1f, 8.7f}, 0.09f) + Thud(130 * up, 0.03f) * 0.6f +
                   hiss.BandPass(3000).Decay(0.008f);
        // Leaves the switch for the dull thud below, as would a level without a case. With no
        // default here, a compiler that checks switches over enums can point out a missing one.
        case MaterialLevel::none: break;
    }
    return Thud(120 * up, 0.03f) + (hiss + grit).LowPass({1400 * up, 300 * up}).Decay(0.04f) * 1.5f;
}

Sound Impact(MaterialLevel material, int take) {
    // Take 0 has size 0.88, take 1 has 1 and take 2 has 1.12, so later takes sound lower.
    // Normalizing comes before Drive so that materials are distorted from the same peak.
    const float size = 0.88f + 0.12f * static_cast<float>(take);
    return Hit(material, size, take).Normalized().Drive(1.5f).Reverb(0.25f, 0.1f);
}

/// A heavy break, and then ever smaller pieces coming down.
Sound Crumble(MaterialLevel material, int take) {
    constexpr int PieceCount = 11;
    constexpr float Length = 0.7f;
    RandomGenerator random(take);
    Sound sound = Hit(material, 1.5f, take).Normalized() + Rumble({420, 110}, Length, take).Decay(0.13f) * 0.6f;
    for (int piece = 1; piece <= PieceCount; ++piece) {
        const float lateness = static_cast<float>(piece) / PieceCount;
        // Sizes shrink as lateness nears 1, down to 0.45 at the least, which stays clear of zero
        // in Hit. Multiplying the take by PieceCount keeps piece seeds apart: 1 to 11 for take 0,
        // 12 to 22 for take 1.
        const Sound hit = Hit(material, random.Real(0.8f, 1.3f) - 0.35f * lateness, take * PieceCount + piece);
        // The peak falls from about 0.55 for the first piece to 0.1 for the last, which lands
        // between 0.49 and 0.7 s.
        sound.Add(hit.Normalized(0.6f - 0.5f * lateness), Length * lateness * random.Real(0.7f, 1));
    }
    return sound.Normalized().Drive(1.5f).Reverb(0.4f, 0.14f);
}

/// What rings or rustles is louder than a thud with the same peak.
float TrimOf(MaterialLevel material) {
    switch (material) {
        case MaterialLevel::metal: return 0.6f;
        case MaterialLevel::plant:
        case MaterialLevel::extrame: return 0.7f;
        case MaterialLevel::tree: return 0.8f;
        default: return 1;
    }
}

/// A heel, and the sole after it. Takes differ in pitch, in grit and in how soon and how hard the sole follows.
Sound Step(int take) {
    // The draws below come from one sequence, one to a statement, so their order is fixed. An
    // extra draw changes the ones after it and so alters existing takes.
    RandomGenerator random(static_cast<std::uint64_t>(take) + 1);
    const float pitch = random.Real(0.85f, 1.2f);
    const Sound scuff =
        (Noise(0.12f, take) + Crackle({700, 90}, 0.12f, take) * random.Real(0.5f, 1.5f)).BandPass(900 * pitch, 0.8f);
    const Sound sole = scuff.FadeIn(0.01f).Decay(0.02f) * random.Real(0.3f, 0.6f);
    return Thud(150 * pitch, 0.014f) + scuff.Decay(0.012f) + sole.Delayed(random.Real(0.035f, 0.06f));
}

/// Nearer the ears than anyone else's, so the heel's thump is rounded off, and the sole carries it.
Sound OwnStep(int take) {
    return Step(take).LowPass(2400) * 0.8f;
}

Sound Jump() {
    return Step(0) + Noise(0.22f).BandPass({500, 1500}).Envelope({0, 1, 0.4f, 0}) * 1.2f;
}

Sound Landing() {
    // Two different takes 0.03 s apart stand for two feet touching down.
    return Thud(130, 0.035f) + Step(0) * 0.7f + Step(2).Delayed(0.03f) * 0.7f;
}

Sound PickUp() {
    return (Clack(900) + Clack(1400).Delayed(0.09f) * 0.8f).Reverb(0.2f, 0.1f);
}

Sound Throw() {
    return Noise(0.26f).BandPass({700, 1700, 600}).Envelope({0, 1, 0.6f, 0.2f, 0});
}

Sound Hurt() {
    return (Thud(190, 0.04f) + Saw({170, 95}, 0.2f).LowPass({1100, 300}, 2).Decay(0.04f) * 0.6f).Drive(2);
}

void AddTakes(AssetList& assets, const std::vector<AudioClip>& clips, const std::function<Sound(int)>& make,
              float loudness) {
    int take = 0;
    for (const AudioClip& clip : clips) {
        // Captures by value: take moves on with the loop, and make may refer to a temporary that
        // ends with the AddTakes call. The length of the clip list decides how many takes are
        // made.
        assets.AddFile(clip.path, [make, take, loudness] { return make(take).ToWav(loudness); });
        ++take;
    }
}

}  // namespace

void AddCommonSounds(AssetList& assets) {
    assets.AddSound("Click", Click, 0.35f);
    assets.AddSound("Spawn", Spawn, 0.3f);
    assets.AddSound("Reload", Reload, 0.6f);
    assets.AddSound("Jump", Jump, 0.4f);
    assets.AddSound("Landing", Landing, 0.5f);
    assets.AddSound("PickUp", PickUp, 0.5f);
    assets.AddSound("Throw", Throw, 0.28f);
    assets.AddSound("Hurt", Hurt, 0.5f);
    AddTakes(assets, CommonSounds::Steps(), Step, 0.3f);
    AddTakes(assets, CommonSounds::OwnSteps(), OwnStep, 0.25f);
    // Casting the index relies on the levels being numbered from 0 without gaps. bind_front fixes
    // the material and leaves the take as the one argument AddTakes supplies.
    for (std::size_t level = 0; level < MaterialLevelCount; ++level) {
        const auto material = static_cast<MaterialLevel>(level);
        const float trim = TrimOf(material);
        AddTakes(assets, CommonSounds::Impacts(material), std::bind_front(Impact, material), 0.5f * trim);
        AddTakes(assets, CommonSounds::Crumbles(material), std::bind_front(Crumble, material), 0.7f * trim);
    }
}

}  // namespace Rubbleyard
