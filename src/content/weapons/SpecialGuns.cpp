/*
 * Defines the templates of four guns, each a name paired with a function that builds the gun on a
 * given root. A builder first calls MakeGun or MakeEnergyGun, which fits the model, muzzle, sound
 * and sprites, and then sets what is particular to its gun. That order matters, since the later
 * lines use the fitted parts or replace the kit's defaults. The rocket and the flame are templates
 * of their own that their guns hold, while the thunder gun's bolts and the laser's line are made
 * together with the gun.
 */
#include "content/weapons/SpecialGuns.h"

#include "content/effects/Emitters.h"
#include "content/effects/TrailingEffect.h"
#include "content/voxels/PlainModel.h"
#include "content/weapons/Blasts.h"
#include "content/weapons/LaserBeam.h"
#include "content/weapons/WeaponKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "game/core/Layers.h"
#include "game/weapons/explosives/RocketLaucher.h"
#include "game/weapons/special/FlameThrownerParticle.h"
#include "game/weapons/special/Flamethrowner.h"
#include "game/weapons/special/ThundergunCollision.h"

namespace Rubbleyard::SpecialGuns {
namespace {

using namespace Effects;

// Shared by the thunder gun's bolts and the laser. The thunder gun's own `hitMask` is narrower and
// leaves out the ground and the player.
constexpr LayerMask Struck{Layers::Default, Layers::Ground, Layers::BodyPart, Layers::Player};

// The gun is fully fitted when this returns, so a caller may use its muzzle and sound at once and
// override any value set here.
template <class Kind>
Kind& MakeEnergyGun(SceneObject& root, const GunDesc& desc) {
    Kind& gun = MakeGun<Kind>(root, desc);
    gun.armorType = GunController::ArmorType::energy;
    gun.sightRate = 1.5f;
    return gun;
}

// Starts nothing itself. The laser gun is handed its source as `loop`, whereas the flame sets its
// source to play on enable.
AudioSource& AddLoop(SceneObject& object, const AudioClip& clip) {
    auto& source = object.Add<AudioSource>();
    source.clip = clip;
    source.loop = source.is3D = true;
    return source;
}

// Both streams have a rate of 0 per second and emit by distance instead, so the trail is equally
// dense at any speed: ten metres of flight leave about 40 flames.
Template<ParticleSystem> RocketExhaust() {
    ParticleDesc smoke = Stream(Dust(0, 0.42f, {Palette::White, Palette::LightGrey}), 0);
    // By then it is far enough out not to blind whoever fired it.
    smoke.delay = 0.1f;
    smoke.ratePerMetre = 2.5f;
    smoke.speed = {0, 1};
    smoke.lifetime = {0.7f, 1.2f};
    ParticleDesc fire = Stream(Flames(0, 0.3f), 0);
    fire.ratePerMetre = 4;
    fire.lifetime = 0.1f;
    fire.lightRange = 4;
    return SelfEnding("Rocket exhaust", {smoke, fire});
}

// Returns the body because the launcher's `rocket` template is one of rigid bodies. The model has
// to mark "Exhaust", which places the trail.
RigidBody& BuildRocket(SceneObject& root) {
    RigidBody& body = MakeShell(root, BlastSize::Medium);
    AddModel(root, "Rocket");
    root.AddChild("Exhaust", InfoOf("Rocket").Mark("Exhaust")).Add<TrailingEffect>(RocketExhaust());
    return body;
}

void BuildLauncher(SceneObject& root) {
    auto& gun = MakeGun<RocketLaucher>(
        root, {.model = "RocketLauncher", .mass = 6, .recoil = {0.12f, 7, 0.45f}, .flashSize = 2});
    gun.rocket = {"Rocket", BuildRocket};
    gun.shootForce = 32;
    gun.shotDuration = 0.9f;
    gun.maxArmor = 4;
    // Replaces the cross that the kit gives to ranged weapons, so it has to follow MakeGun.
    gun.crosshair = Crosshairs::Ring;
}

/// Rings of air that swell as they fly down the length of the blast.
Template<> ThunderWave() {
    ParticleDesc rings = Ripple(4, Palette::Cyan.WithAlpha(0.8f), 0.45f);
    rings.duration = 0.12f;
    // 25 a second for 0.12 seconds makes three rings to a blast.
    rings.rate = 25;
    rings.spread = 0;
    rings.speed = 24;
    rings.sizeOverLife = {{0, 0.04f}, {1, 1.3f}};
    rings.lightRange = 5;
    ParticleDesc wind = Dust(10, 1, Palette::White.WithAlpha(0.45f));
    wind.spread = 16;
    wind.speed = {15, 40};
    wind.sizeOverLife = {{0, 0.1f}, {1, 1.6f}};
    return SelfEnding("Thunder", {rings, wind});
}

// Call it after the gun is fitted, because the bolts hang from `m_shotPoint`. The system is made
// idle and is set going through the gun's list of shot effects. The collision component needs both
// the system that reports the hits and the gun that they count for.
ParticleSystem& AddBolts(ThunderGun& gun) {
    ParticleDesc bolts = Sparks(5, 45, Palette::Cyan);
    bolts.spread = 6;
    bolts.gravity = 0;
    bolts.lifetime = 0.4f;
    bolts.size = {0.05f, 0.09f};
    bolts.stretch = 0.07f;
    // A loss of 1 uses up the whole lifetime, so a bolt ends at the first thing it strikes.
    bolts.collision = ParticleCollisionDesc{.layers = Struck, .lifetimeLoss = 1};
    ParticleSystem& system = AddIdle(gun.m_shotPoint->Object(), "Bolts", {bolts});
    auto& hits = system.Object().Add<ThundergunCollision>();
    hits.part = system;
    hits.gunController = gun;
    return system;
}

void BuildThunderGun(SceneObject& root) {
    auto& gun = MakeEnergyGun<ThunderGun>(root, {.model = "ThunderGun",
                                                 .mass = 5,
                                                 .carry = Carry::Heavy,
                                                 .recoil = {0.12f, 9, 0.4f},
                                                 .flashSize = 1.8f,
                                                 .flashColor = Palette::Cyan});
    gun.bullet = ThunderWave();
    // Appended, not assigned: the kit has already put the muzzle flash in this list, and both
    // belong to a shot.
    gun.m_shoot_effect.emplace_back(AddBolts(gun));
    gun.hitMask = {Layers::Default, Layers::BodyPart};
    gun.shotDuration = 0.8f;
    gun.pushForce = 300;
    gun.hitDuration = Time::PhysicsStep;
    gun.damage = 15;
    gun.attackLevel = MaterialLevel::plaster;
    gun.destructionStrength = 4;
    gun.damageRadius = 2.6f;
    gun.crosshair = Crosshairs::Ring;
}

void BuildLaserGun(SceneObject& root) {
    // A flash size of 0 makes the kit leave the muzzle flash out; the beam is what shows.
    auto& gun = MakeEnergyGun<LaserGun>(root, {.model = "LaserGun", .flashSize = 0});
    gun.laserLine = LaserBeam::AddTo(gun, Palette::Red);
    // The kit derives `shootSoundClip` from the model's name, so the loop can only be made once
    // the gun is fitted.
    gun.loop = AddLoop(root, gun.shootSoundClip);
    gun.attackMask = Struck;
    gun.maxDistance = 55;
    gun.damage = 22;
    gun.attackForce = 4;
    gun.hitDuration = Time::PhysicsStep;
    gun.attackLevel = MaterialLevel::extrame;
    gun.destructionStrength = 0.4f;
    gun.damageRadius = 0.9f;
    gun.crosshair = Crosshairs::Dot;
}

// Built on an object of its own, apart from the gun. That object carries the jet, the damage and
// the roar, so all three go together when the jet finishes and destroys it.
ParticleSystem& BuildFlame(SceneObject& root) {
    ParticleDesc jet = Stream(Flames(0, 1.2f), 70);
    jet.whenFinished = WhenFinished::DestroyObject;
    jet.spread = 3;
    jet.radius = 0;
    // It carries some ten metres, the distance from which the AI fires.
    jet.speed = {18, 22};
    // A middling particle, at 20 for 0.7 seconds, would cover 14 metres without drag, which cuts
    // that to the ten or so.
    jet.drag = 1.1f;
    jet.gravity = -0.25f;
    jet.lifetime = {0.6f, 0.8f};
    // Narrow at the nozzle, it reaches 0.65 of its size after 30% of its life and goes on swelling
    // to the end.
    jet.sizeOverLife = {{0, 0.07f}, {0.3f, 0.65f}, {1, 1.4f}};
    // It fades while still orange, or its soot would hide the target.
    jet.colorOverLife = {{0, {1.7f, 1.5f, 0.8f, 1}},
                         {0.15f, {1.5f, 0.95f, 0.2f, 0.9f}},
                         {0.55f, {1.3f, 0.45f, 0.08f, 0.7f}},
                         {1, {0.9f, 0.25f, 0.1f, 0}}};
    jet.lightRange = 5;
    // Unlike a bolt, a flame outlives a touch: it loses a tenth of its lifetime and barely
    // bounces, so it licks along what it meets.
    jet.collision = ParticleCollisionDesc{.layers = {Layers::Default, Layers::Ground, Layers::Limb, Layers::Player},
                                          .bounce = 0.05f,
                                          .lifetimeLoss = 0.1f};
    ParticleDesc embers = Stream(Sparks(0, 16, Palette::Amber), 20);
    embers.spread = 9;
    embers.size = 0.02f;

    ParticleSystem& flame = Build(root, {jet, embers});
    auto& burn = root.Add<FlameThrownerParticle>();
    burn.part = flame;
    burn.HealthDamage = 4;
    AddLoop(root, {"Sounds/FlameRoar.wav"}).playOnEnable = true;
    return flame;
}

// No damage is set here, since `HealthDamage` sits on the flame that `fire` builds.
void BuildFlamethrower(SceneObject& root) {
    auto& gun =
        MakeEnergyGun<Flamethrowner>(root, {.model = "Flamethrower", .mass = 5, .carry = Carry::Heavy, .flashSize = 0});
    gun.fire = {"Flame", BuildFlame};
    gun.crosshair = Crosshairs::Ring;
}

}  // namespace

Template<> Launcher() {
    return {"Rocket launcher", BuildLauncher};
}

Template<> Thunder() {
    return {"Thunder gun", BuildThunderGun};
}

Template<> Laser() {
    return {"Laser gun", BuildLaserGun};
}

Template<> Flamethrower() {
    return {"Flamethrower", BuildFlamethrower};
}

// The model names pick the icons, so they have to match the `model` that each builder passes to
// the kit.
std::vector<SpawnObject> Entries() {
    return {WeaponEntry(Launcher(), "RocketLauncher"), WeaponEntry(Thunder(), "ThunderGun"),
            WeaponEntry(Laser(), "LaserGun"), WeaponEntry(Flamethrower(), "Flamethrower")};
}

}  // namespace Rubbleyard::SpecialGuns
