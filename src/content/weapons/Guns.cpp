/*
 * Builds the seven projectile guns. A build function hands `Make` a look and its `Ballistics`;
 * `Make` has the weapon kit assemble the gun on the root and then copies the numbers into its
 * controller. Some builders go on to change what the kit set up. `GunTemplate` wraps a builder
 * into a named template that runs it, moves the root to `home` and hands back the controller, and
 * `Entries` lists the results for the catalogue.
 */
#include "content/weapons/Guns.h"

#include "content/voxels/PlainModel.h"
#include "content/weapons/Bullets.h"
#include "content/weapons/WeaponKit.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/ProjectileGuns.h"

namespace Rubbleyard::Guns {
namespace {

/// How a gun shoots.
struct Ballistics {
    // The pistol, the rifle, the belt-fed gun and the minigun leave this out and fire tracers.
    Template<ProjectileBase> projectile = Bullets::Tracer();
    /// Seconds between shots. A gun that is faster than effect sounds may follow each other has a burst for its sound.
    float period;
    // Ends up in the controller's `maxArmor`.
    int rounds;
    /// In degrees.
    float spread;
    int damage;
    // Only the pistol and the sniper rifle set a level of their own.
    MaterialLevel level = MaterialLevel::metal;
    /// A hit takes about nine fragments for each unit of strength, of those whose corner is within `reach`. The reach
    /// has to span a building's fragment, so it is the strength that sizes the hole.
    float strength;
    float reach = 0.9f;
    float push = 10;
    float zoom = 1.5f;
};

// `Kind` has to be a controller with all the fields set here. They are written after `MakeGun`, so
// they replace whatever it put there. The reference returned is to the component on `root`, so a
// builder can go on adjusting it.
template <class Kind>
Kind& Make(SceneObject& root, const GunDesc& look, const Ballistics& ballistics) {
    Kind& gun = MakeGun<Kind>(root, look);
    gun.projectile = ballistics.projectile;
    gun.shotDuration = ballistics.period;
    gun.maxArmor = ballistics.rounds;
    gun.BulletSpreadAngle = ballistics.spread;
    gun.damage = ballistics.damage;
    gun.attackLevel = ballistics.level;
    gun.destructionStrength = ballistics.strength;
    gun.damageRadius = ballistics.reach;
    gun.attackForce = ballistics.push;
    gun.hitDuration = 0.04f;
    gun.sightRate = ballistics.zoom;
    return gun;
}

/// A hard kick, after which the gun is rolled aside while its pump or bolt is worked from `cycleAt` on.
SharedClip KickAndCycle(const Recoil& recoil, float cycleAt) {
    // `climb` is given as a positive number of degrees and goes in as a negative pitch.
    const auto pose = [](float back, float climb, float roll) {
        return KeyPose{Shift(WeaponParts::Model, Axis::Back * back), Turn(WeaponParts::Model, -climb, 0, roll)};
    };
    // The keys stay in order only if `cycleAt` comes after `recoil.seconds`, and that after 0.05.
    // The clip ends 0.35 s after `cycleAt`, which should be within the gun's period: the shotgun
    // rests at 0.22, cycles from 0.27 and is done at 0.62 of its 0.7 s, and the sniper rifle is
    // done at 1.2 of 1.25 s.
    return MakeClip({.name = "Shoot",
                     .keys = {{0, pose(0, 0, 0)},
                              {0.05f, pose(recoil.push, recoil.climb, 0)},
                              {recoil.seconds, pose(0, 0, 0)},
                              {cycleAt, pose(0, 3, 12)},
                              {cycleAt + 0.1f, pose(0.05f, 5, 16)},
                              {cycleAt + 0.2f, pose(-0.015f, 2, 10)},
                              {cycleAt + 0.35f, pose(0, 0, 0)}}});
}

void BuildPistol(SceneObject& root) {
    Make<PistolController>(
        root,
        {.model = "Pistol", .mass = 1.2f, .carry = Carry::Pistol, .recoil = {0.04f, 13, 0.22f}, .flashSize = 0.7f},
        {.period = 0.25f, .rounds = 12, .spread = 1, .damage = 25, .level = MaterialLevel::brick, .strength = 0.45f});
}

void BuildRifle(SceneObject& root) {
    Make<RifleController>(root, {.model = "Rifle"},
                          {.period = 0.152f, .rounds = 30, .spread = 1.2f, .damage = 30, .strength = 0.6f, .zoom = 2});
}

// The kick lasts 0.1 s but the shots are 0.09 s apart, so in steady fire the next shot is due
// before the kick is over.
void BuildBeltFedGun(SceneObject& root) {
    Make<MachineGun>(root, {.model = "MachineGun", .mass = 2, .recoil = {0.045f, 2, 0.1f}, .flashSize = 1.2f},
                     {.period = 0.09f, .rounds = 80, .spread = 3, .damage = 18, .strength = 0.6f, .reach = 1});
}

// If every round hits, 12 damage each 0.045 s makes about 267 a second, against 200 for the
// belt-fed gun with 18 each 0.09 s. A change of either period shifts that balance as much as a
// change of damage.
void BuildMinigun(SceneObject& root) {
    auto& gun = Make<MiniGun>(
        root,
        {.model = "Minigun", .mass = 2.5f, .carry = Carry::Heavy, .recoil = {0.025f, 0.7f, 0.06f}, .flashSize = 1.3f},
        {.period = 0.045f, .rounds = 200, .spread = 4.5f, .damage = 12, .strength = 0.5f, .push = 6, .zoom = 1.2f});
    const ModelInfo& info = InfoOf("Minigun");
    // The barrels are a model of their own, so that `cannon` can turn without the body. That model
    // stands along its up axis and has to be laid along the gun's forward axis.
    const Quat lyingForward = Quat::Between(Axis::Up, Axis::Forward);
    gun.cannon = AddModel(ModelOf(gun), "MinigunBarrels", info.Mark("Barrels"), lyingForward).GetTransform();
    gun.rotateSpeed = 24;
    gun.crosshair = Crosshairs::Ring;

    // The body's bounds don't take in the separate barrels, so the box is stretched to the muzzle.
    // `whole` is a copy, which leaves the model's own info as it was.
    Bounds whole = info.bounds;
    whole.Include(info.Mark("Muzzle"));
    root.Require<BoxCollider>().SetBox(whole.Size(), whole.Center());
}

void BuildShotgun(SceneObject& root) {
    auto& gun = Make<ShortgunController>(root,
                                         {.model = "Shotgun",
                                          .shootClip = KickAndCycle({0.11f, 11, 0.22f}, 0.27f),
                                          .flashSize = 1.6f,
                                          .casingColor = Palette::Red},
                                         {.projectile = Bullets::Pellet(),
                                          .period = 0.7f,
                                          .rounds = 8,
                                          .spread = 2,
                                          .damage = 28,
                                          .strength = 1,
                                          .reach = 1.1f,
                                          .push = 14,
                                          .zoom = 1.2f});
    // The casing effect is moved, not copied: `reloadPaticleCasing` takes it and `casingFx` is
    // left null, so that the effect isn't held for two occasions at once. This has to follow
    // `Make`, which sets up the gun's effects.
    gun.reloadPaticleCasing = std::exchange(gun.casingFx, nullptr);
    gun.crosshair = Crosshairs::Ring;
}

// Without spread, each round goes exactly where the gun points.
void BuildSniperRifle(SceneObject& root) {
    auto& gun = Make<SniperController>(
        root,
        {.model = "SniperRifle", .mass = 2, .shootClip = KickAndCycle({0.13f, 8, 0.4f}, 0.85f), .flashSize = 1.5f},
        {.projectile = Bullets::SniperRound(),
         .period = 1.25f,
         .rounds = 5,
         .spread = 0,
         .damage = 120,
         .level = MaterialLevel::extrame,
         .strength = 1.6f,
         .reach = 1.3f,
         .push = 40,
         .zoom = 6});
    gun.crosshair = Crosshairs::Dot;
}

// It shares the rifle's controller and differs from the rifle only in the data passed here.
void BuildPlasmaRifle(SceneObject& root) {
    Make<RifleController>(
        root, {.model = "PlasmaRifle", .recoil = {0.06f, 3, 0.25f}, .flashSize = 1.1f, .flashColor = Palette::Cyan},
        {.projectile = Bullets::PlasmaBolt(),
         .period = 0.3f,
         .rounds = 20,
         .spread = 0.6f,
         .damage = 60,
         .strength = 0.8f,
         .reach = 1.1f,
         .push = 25,
         .zoom = 2});
}

// The lambda keeps its own copies of `build` and `home`, since the template outlives this call and
// the reference may not. Its return type is spelled out because a deduced one would drop the
// reference.
Template<WeaponController> GunTemplate(std::string name, void (*build)(SceneObject&), const Vec3& home) {
    return {std::move(name), [build, home](SceneObject& root) -> WeaponController& {
                build(root);
                root.GetTransform().SetPosition(home);
                // The builders return nothing, so the controller is fetched by its base class,
                // whichever kind was added.
                return root.Require<WeaponController>();
            }};
}

}  // namespace

Template<WeaponController> Pistol(const Vec3& home) {
    return GunTemplate("Pistol", BuildPistol, home);
}

Template<WeaponController> Rifle(const Vec3& home) {
    return GunTemplate("Rifle", BuildRifle, home);
}

// The template's name has a space, while the model and the catalogue entry use "MachineGun".
Template<WeaponController> BeltFedGun(const Vec3& home) {
    return GunTemplate("Machine gun", BuildBeltFedGun, home);
}

Template<WeaponController> Minigun(const Vec3& home) {
    return GunTemplate("Minigun", BuildMinigun, home);
}

Template<WeaponController> Shotgun(const Vec3& home) {
    return GunTemplate("Shotgun", BuildShotgun, home);
}

Template<WeaponController> SniperRifle(const Vec3& home) {
    return GunTemplate("Sniper rifle", BuildSniperRifle, home);
}

Template<WeaponController> PlasmaRifle(const Vec3& home) {
    return GunTemplate("Plasma rifle", BuildPlasmaRifle, home);
}

// The templates take the default `home` here. The second argument matches the model's name in each
// of these entries, and a new gun is missing from this list until it is added by hand.
std::vector<SpawnObject> Entries() {
    return {WeaponEntry(Pistol(), "Pistol"),          WeaponEntry(Rifle(), "Rifle"),
            WeaponEntry(BeltFedGun(), "MachineGun"),  WeaponEntry(Minigun(), "Minigun"),
            WeaponEntry(Shotgun(), "Shotgun"),        WeaponEntry(SniperRifle(), "SniperRifle"),
            WeaponEntry(PlasmaRifle(), "PlasmaRifle")};
}

}  // namespace Rubbleyard::Guns
