/*
 * Builds the templates of what guns fire. Each public function describes its bullet by how it
 * differs from the defaults in BulletDesc, and MakeBullet turns that into a projectile component
 * with a glowing trail. Plasma bolts take a longer way, adding a halo and a burst on impact.
 */
#include "content/weapons/Bullets.h"

#include "content/effects/Emitters.h"
#include "content/voxels/Palette.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "game/core/Layers.h"
#include "game/weapons/Projectiles.h"

namespace Rubbleyard::Bullets {
namespace {

// The speed at which a bullet covers exactly StepReach in one physics step.
constexpr float TopSpeed = ProjectileBase::StepReach / Time::PhysicsStep;
// Falling debris is left out, or it would shield the wall that it came from.
constexpr LayerMask Targets{Layers::Default, Layers::Ground, Layers::Player, Layers::BodyPart};
/// Bright enough to bloom.
constexpr float Glow = 1.5f;

struct BulletDesc {
    float speed = TopSpeed;
    float lifetime = 2.5f;
    Color color = Palette::Orange;
    float width = 0.07f;
    /// Seconds for which its streak lingers.
    float streak = 0.11f;
};

template <class Kind>
ProjectileBase& MakeBullet(SceneObject& root, const BulletDesc& desc) {
    auto& bullet = root.Add<Kind>();
    bullet.Root = root.GetTransform();
    bullet.HittableLayers = Targets;
    bullet.Speed = desc.speed;
    bullet.MaxLifeTime = desc.lifetime;

    auto& trail = root.Add<TrailRenderer>();
    trail.lifetime = desc.streak;
    trail.width = {{0, desc.width}, {1, desc.width / 3}};
    // White at the hot end, its own colour a fifth of the way along, then fading out without the
    // glow.
    trail.color = {{0, Color::White.Shaded(Glow)}, {0.2f, desc.color.Shaded(Glow)}, {1, desc.color.WithAlpha(0)}};
    return bullet;
}

template <class Kind>
Template<ProjectileBase> Bullet(std::string name, const BulletDesc& desc) {
    // The description is captured by value, because callers pass temporaries.
    return {std::move(name), [desc](SceneObject& root) -> ProjectileBase& { return MakeBullet<Kind>(root, desc); }};
}

Template<> PlasmaBurst() {
    ParticleDesc sparks = Effects::Sparks(16, 7, Palette::Cyan);
    sparks.spread = 180;
    ParticleDesc vapour = Effects::Dust(5, 0.6f, {Palette::Cyan, Palette::Purple});
    vapour.spread = 180;
    return Effects::SelfEnding("Plasma burst", {Effects::Flash(1.6f, Palette::Cyan, 0.16f), sparks, vapour,
                                                Effects::Ripple(1.8f, Palette::Cyan.Shaded(Glow), 0.3f)});
}

void AddPlasmaGlow(SceneObject& bolt, float lifetime) {
    // One particle that follows the bolt and lives as long as the bolt may, so the glow needs no
    // renewal.
    const ParticleDesc halo{.burst = 1,
                            .followsObject = true,
                            .lifetime = lifetime,
                            .size = 0.4f,
                            .color = Palette::Cyan.Shaded(Glow),
                            .lightRange = 3};
    ParticleDesc core = halo;
    core.size = 0.2f;
    core.color = Color::White.Shaded(Glow);
    // The halo already casts light, so the core adds none.
    core.lightRange = 0;
    Effects::Build(bolt.AddChild("Glow"), {halo, core});
}

}  // namespace

Template<ProjectileBase> Tracer() {
    return Bullet<ProjectileStandard>("Tracer", {});
}

// Lives 0.8 s against the default 2.5 s, so at the same speed it reaches about a third as far.
Template<ProjectileBase> Pellet() {
    return Bullet<ShortgunProjectile>("Pellet", {.lifetime = 0.8f, .width = 0.045f});
}

// Its streak lingers 0.4 s, nearly four times the default 0.11 s.
Template<ProjectileBase> SniperRound() {
    return Bullet<SniperProjectile>("Sniper round",
                                    {.lifetime = 4, .color = Palette::Lamplight, .width = 0.07f, .streak = 0.4f});
}

Template<ProjectileBase> PlasmaBolt() {
    // The burst is made once, with the template, and serves each bolt built from it.
    return {"Plasma bolt", [burst = PlasmaBurst()](SceneObject& root) -> ProjectileBase& {
                // At 28 for at most 4 s, a bolt that keeps its speed covers 112 m.
                ProjectileBase& bolt = MakeBullet<PlasmaProjectile>(
                    root, {.speed = 28, .lifetime = 4, .color = Palette::Cyan, .width = 0.12f, .streak = 0.12f});
                bolt.ImpactVfx = burst;
                // Read after MakeBullet, which has set the lifetime that the glow has to match.
                AddPlasmaGlow(root, bolt.MaxLifeTime);
                return bolt;
            }};
}

}  // namespace Rubbleyard::Bullets
