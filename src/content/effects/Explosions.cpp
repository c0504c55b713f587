/*
 * Turns a blast size into a radius and scales one list of particle descriptions by it. The list is
 * then used in two ways: as a template that plays, pushes with a BlastWave and destroys itself, or
 * as an idle child that its owner plays. Both turn the emission axis upwards, which the wide
 * spread angle relies on.
 */
#include "content/effects/Explosions.h"

#include "content/effects/BlastWave.h"
#include "content/effects/Emitters.h"
#include "content/voxels/Palette.h"

namespace Rubbleyard::Effects {
namespace {

// Little is thrown downwards, where the ground would hide it.
constexpr float Dome = 105;

// Large leaves the switch for the final return, so a value outside the enum gets 5.5 as well.
// Doubled, the radii give the widths promised in the header.
float RadiusOf(BlastSize size) {
    switch (size) {
        case BlastSize::Small: return 2.5f;
        case BlastSize::Medium: return 3.5f;
        case BlastSize::Large: break;
    }
    return 5.5f;
}

// Speeds, sizes and lift grow with the radius while drag and lifetime stay fixed, so a bigger
// blast reaches further at the same tempo. Small (2.5) gives speeds of 3.75 to 15, Large (5.5)
// 8.25 to 33.
ParticleDesc Fireball(float radius) {
    ParticleDesc fire = Flames(16, radius * 0.85f);
    fire.speed = {radius * 1.5f, radius * 6};
    fire.spread = Dome;
    fire.drag = 7;
    fire.gravity = -radius * 0.55f;
    fire.lifetime = {0.45f, 1.25f};
    fire.sizeOverLife = {{0, 0.35f}, {0.15f, 0.9f}, {0.6f, 1.1f}, {1, 0.9f}};
    fire.lightRange = radius * 3;
    return fire;
}

ParticleDesc SmokeColumn(float radius) {
    // The burst count is 0: the puffs come from the rate instead, about 11 of them (22 a second
    // for half a second), once the fireball has had 0.2 s to itself.
    ParticleDesc smoke = Dust(0, radius * 0.85f, {Palette::Black, Palette::Grey});
    smoke.delay = 0.2f;
    smoke.duration = 0.5f;
    smoke.rate = 22;
    smoke.spread = Dome;
    smoke.radius = radius * 0.5f;
    smoke.lifetime = {1.5f, 2.8f};
    smoke.speed = {0, radius * 1.2f};
    smoke.drag = 2;
    smoke.gravity = -radius * 0.16f;
    // Alpha is 0 at both ends so that no puff pops in or out.
    smoke.colorOverLife = {{0, Color::White.WithAlpha(0)},
                           {0.15f, Color::White.WithAlpha(0.9f)},
                           {0.5f, Color::White.Shaded(1.2f).WithAlpha(0.7f)},
                           {1, Color::White.Shaded(1.6f).WithAlpha(0)}};
    return smoke;
}

ParticleDesc ThrownDust(float radius) {
    ParticleDesc dust = Dust(10, radius * 0.5f, Palette::Cream.WithAlpha(0.5f));
    dust.spread = Dome;
    dust.speed = {radius * 5, radius * 7};
    dust.delay = 0.15f;
    dust.radius = radius * 0.5f;
    dust.drag = 4.5f;
    dust.lifetime = {0.7f, 1.3f};
    return dust;
}

ParticleDesc Embers(float radius) {
    ParticleDesc embers = Sparks(45, radius * 9, Palette::Amber);
    embers.spread = Dome;
    embers.lifetime = {0.5f, 1.4f};
    embers.size = {radius * 0.025f, radius * 0.05f};
    embers.stretch = 0.06f;
    return embers;
}

// The fixed 6 keeps small blasts lively: the speed is 12.25 for Small and 19.75 for Large, a
// smaller step than that of the radius.
ParticleDesc Shrapnel(float radius) {
    ParticleDesc shrapnel = Chips(26, radius * 0.055f, 6 + radius * 2.5f, {Palette::Black, Palette::Soil});
    shrapnel.spread = Dome;
    shrapnel.lifetime = {1.6f, 2.8f};
    return shrapnel;
}

Recipe RecipeFor(BlastSize size) {
    const float radius = RadiusOf(size);
    ParticleDesc groundWave = Ripple(radius * 5, Palette::Cream.WithAlpha(0.8f), 0.45f);
    groundWave.look = ParticleLook::GroundRing;
    ParticleDesc glare = Flash(radius * 4, Palette::Lamplight, 0.16f);
    glare.look = ParticleLook::Star;
    glare.lightRange = 0;
    // The fireball has to stay first, because Explosion sets the self-destruction on the front of
    // this list.
    return {Fireball(radius),
            Flash(radius * 3, Palette::Amber, 0.25f),
            glare,
            groundWave,
            SmokeColumn(radius),
            ThrownDust(radius),
            Embers(radius),
            Shrapnel(radius)};
}

}  // namespace

Template<> Explosion(BlastSize size) {
    Recipe recipe = RecipeFor(size);
    recipe.front().whenFinished = WhenFinished::DestroyObject;
    // Captures copies, since the function runs for each instance, long after these locals are
    // gone.
    return {"Explosion", [recipe, size](SceneObject& root) {
                root.GetTransform().SetLocalRotation(Upwards());
                Build(root, recipe);
                root.Add<BlastWave>(RadiusOf(size) * 2);
            }};
}

// Builds from a fresh recipe, without the self-destruction that Explosion sets, and adds no
// BlastWave.
ParticleSystem& AddExplosion(SceneObject& parent, BlastSize size, const Vec3& localPosition) {
    return AddIdle(parent, "Idle explosion", RecipeFor(size), localPosition, Upwards());
}

}  // namespace Rubbleyard::Effects
