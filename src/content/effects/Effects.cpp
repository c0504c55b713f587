/*
 * Assembles the game's smaller effects from the basic emitters, then tunes speed, size and
 * lifetime for each use. Effects added to an object are built idle and handed back for the caller
 * to play, while the blood and fire templates run for a fixed time and then remove themselves. The
 * order within a recipe matters, since its first emitter stands for the whole effect.
 */
#include "content/effects/Effects.h"

#include "content/effects/Emitters.h"

namespace Rubbleyard::Effects {
namespace {

constexpr float BleedingTime = 6;
constexpr float BurningTime = 20;

ParticleDesc RisingSmoke(float size, const Between<Color>& color, float perSecond) {
    ParticleDesc smoke = Stream(Dust(0, size, color), perSecond);
    smoke.spread = 25;
    smoke.lifetime = {0.9f, 1.5f};
    smoke.speed = {0.5f, 1.5f};
    smoke.drag = 1.5f;
    // Negative gravity makes the smoke rise, and bigger puffs rise faster: -0.135 at a size of
    // 0.9, but -0.225 at 1.5.
    smoke.gravity = -0.15f * size;
    return smoke;
}

/// A stream that stops by itself.
ParticleDesc Lasting(ParticleDesc desc, float perSecond, float seconds) {
    // Unlike `Stream` it leaves looping alone, so the emitter finishes and `SelfEnding` can remove
    // the object. Pass a burst of 0 to get the stream alone.
    desc.rate = perSecond;
    desc.duration = seconds;
    return desc;
}

}  // namespace

ParticleSystem& AddSpawnEffect(SceneObject& parent) {
    ParticleDesc puffs = Dust(8, 0.55f, Palette::White);
    puffs.spread = 180;
    puffs.speed = {3, 4.5f};
    puffs.lifetime = {0.35f, 0.55f};
    const ParticleDesc sparkles{.burst = 14,
                                .radius = 0.3f,
                                .lifetime = {0.4f, 0.8f},
                                .speed = {1.5f, 4},
                                .gravity = -0.1f,
                                .drag = 3,
                                .spin = {90, 240},
                                .look = ParticleLook::Star,
                                .size = {0.2f, 0.4f},
                                .sizeOverLife = {{0.4f, 1}, {1, 0}},
                                .color = {Palette::Yellow.Shaded(1.3f), Palette::Amber}};
    return AddIdle(parent, "Spawn effect", {puffs, sparkles, Ripple(2.4f, Palette::Lamplight, 0.35f)});
}

ParticleSystem& AddMuzzleFlash(SceneObject& muzzle, float size, const Color& color) {
    // Long enough to be seen at any frame rate; a big gun's flash hangs longer.
    const float seconds = 0.05f + 0.015f * size;
    // A size of 1 gives a glow of 0.3 for 0.065 s, and a size of 6 one of 1.8 for 0.14 s.
    ParticleDesc glow = Flash(0.3f * size, color, seconds);
    glow.followsObject = true;

    ParticleDesc star = glow;
    star.look = ParticleLook::Star;
    star.blend = Blend::Transparent;
    star.size = {0.3f * size, 0.42f * size};
    // The star is a copy of the glow, whose light would otherwise be cast twice.
    star.lightRange = 0;

    ParticleDesc tongues = Sparks(4, 7 * size, color);
    tongues.spread = 14;
    tongues.followsObject = true;
    // The tongues die together with the flash, whatever lifetime `Sparks` gave them.
    tongues.lifetime = seconds;
    tongues.size = 0.05f * size;

    // The smoke is not told to follow the muzzle as the others are, and it keeps the longer
    // lifetime from `Dust`.
    ParticleDesc smoke = Dust(2, 0.16f * size, Palette::White.WithAlpha(0.45f));
    smoke.spread = 15;
    smoke.speed = {size, 2.5f * size};
    return AddIdle(muzzle, "Muzzle flash", {glow, star, tongues, smoke});
}

ParticleSystem& AddCasings(SceneObject& gun, const Vec3& localPosition, const Color& color) {
    // The zeros for size and speed are replaced below. The zero burst stays, so that casings come
    // only from `Emit`; what is kept from `Chips` is the tumbling, the bounce and the shrinking.
    ParticleDesc casings = Chips(0, 0, 0, color);
    casings.spread = 15;
    casings.size = 0.02f;
    casings.speed = {1.8f, 2.6f};
    casings.lifetime = 1.6f;
    return AddIdle(gun, "Casings", {casings}, localPosition, Quat::Euler(-45, 90, 0));
}

ParticleSystem& AddTyreSmoke(SceneObject& parent, const Vec3& localPosition) {
    return AddIdle(parent, "Tyre smoke", {RisingSmoke(0.9f, Palette::White.WithAlpha(0.7f), 16)}, localPosition,
                   Upwards());
}

ParticleSystem& AddExhaustSmoke(SceneObject& parent, const Vec3& localPosition) {
    return AddIdle(parent, "Exhaust smoke", {RisingSmoke(0.45f, Palette::DarkGrey.WithAlpha(0.6f), 9)}, localPosition,
                   Upwards());
}

ParticleSystem& AddWreckFire(SceneObject& parent, const Vec3& localPosition) {
    ParticleDesc flames = Stream(Flames(0, 0.9f), 18);
    flames.radius = 0.5f;
    flames.gravity = -0.9f;
    flames.lightRange = 4;
    // The lifetime and speed set by `RisingSmoke` are raised below, so that the column stands well
    // above the flames.
    ParticleDesc smoke = RisingSmoke(1.5f, {Palette::Black, Palette::DarkGrey}, 6);
    smoke.lifetime = {1.8f, 2.6f};
    smoke.speed = {2, 3.5f};
    return AddIdle(parent, "Wreck fire", {flames, smoke}, localPosition, Upwards());
}

Template<> BloodDrip() {
    // Seven a second for 6 s makes about 42 drops.
    ParticleDesc drops = Lasting(Chips(0, 0.03f, 0.7f, {Palette::Red, Palette::DarkRed}), 7, BleedingTime);
    drops.spread = 180;
    // Relies on `Chips` having set a collision; an emitter such as `Dust` has none to change.
    // Without bounce the drops stay down where they land.
    drops.collision->bounce = 0;
    return SelfEnding("Blood drip", {drops});
}

Template<> BodyFire() {
    return SelfEnding("Body fire", {Lasting(Flames(0, 0.3f), 7, BurningTime)});
}

}  // namespace Rubbleyard::Effects
