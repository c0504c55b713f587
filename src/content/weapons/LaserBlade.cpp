/*
 * Builds the glowing blade of a laser sword on a hilt. A child at the hilt's emitter is turned so
 * that its y axis runs forward, and everything below it is laid out along y: a trigger capsule for
 * contact, the visible rods, a light, a flare, particles and sounds. The `LaserSword` component on
 * that child is given references to the light, the effects and the sounds, while the laser and the
 * parts of its rig carry names that the component's class declares.
 */
#include "content/weapons/LaserBlade.h"

#include "content/effects/Emitters.h"
#include "content/props/Sliceables.h"
#include "content/voxels/ModelLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace Rubbleyard {
namespace {

using Tavrensk::LaserSword;

// The centre of the blade, 0.575 up from the emitter. The capsule, the rods and the light share
// it.
constexpr Vec3 Middle{0, LaserBladeLength / 2, 0};
/// Thicker than it looks, so that a fast swing misses nothing between two physics steps.
constexpr float ContactRadius = 0.07f;

/// A glowing rod as long as the blade, along the y axis from `parent`'s origin.
void AddRod(SceneObject& parent, float radius, const Color& color, Blend blend) {
    constexpr int Sides = 10;
    const MaterialPtr glow = MakeMaterial({.name = "Laser", .shading = Shading::Unlit, .blend = blend, .color = color});
    // Centred on `Middle`, the rod sticks out by half its radius at either end: with a radius of
    // 0.027 it is 1.177 long.
    const MeshPtr rod = Primitives::Cylinder(radius, LaserBladeLength + radius, Sides);
    parent.AddChild("Rod", Middle).Add<MeshRenderer>(rod, glow).shadowCasting = ShadowCasting::Off;
}

void AddRig(SceneObject& laser, const Color& color) {
    SceneObject& rig = laser.AddChild(std::string(LaserSword::RigName));
    // This child sits at the blade's far tip, not at the emitter.
    rig.AddChild(std::string(LaserSword::OriginName), Axis::Up * LaserBladeLength);
    AddRod(rig, 0.015f, Color::White.Shaded(1.5f), Blend::Opaque);
    AddRod(rig, 0.027f, color.Shaded(1.4f).WithAlpha(0.5f), Blend::Transparent);

    // The core stays straight, and the halo trails behind it.
    SceneObject& bone = rig.AddChild(std::string(LaserSword::BoneName));
    // The rod's y axis is laid along the bone's left, so the halo lines up with the core only
    // while the bone is turned to have its left run along the blade.
    AddRod(bone.AddChild("Halo", {}, Quat::Between(Axis::Up, Axis::Left)), 0.042f, color.Shaded(1.2f).WithAlpha(0.25f),
           Blend::Transparent);
}

void AddGlow(LaserSword& blade, const Color& color) {
    SceneObject& object = blade.Object();
    blade.laserLight = object.AddChild("Light", Middle).Add<Light>();
    blade.laserLight->color = color;
    blade.laserLight->range = 2.5f;
    blade.laserLight->SetEnabled(false);
    blade.contactLensFlare = object.AddChild("Flare").Add<LensFlare>();
    blade.contactLensFlare->SetEnabled(false);

    ParticleDesc sparks = Effects::Stream(Effects::Sparks(0, 0.5f, color), 12);
    sparks.size = {0.006f, 0.012f};
    // Weightless and bound to the object, the sparks stay with the blade as it swings.
    sparks.gravity = 0;
    sparks.followsObject = true;
    blade.lightning_particle = Effects::AddIdle(object, "Sparks", {sparks}, {}, Effects::Upwards());
    ParticleDesc haze = Effects::Stream(Effects::Dust(0, 0.07f, Color::White.WithAlpha(0.15f)), 4);
    blade.smoke_particle = Effects::AddIdle(object, "Haze", {haze}, {}, Effects::Upwards());
}

void AddSounds(LaserSword& blade) {
    // Two sources, so that a hit or a swing can sound without cutting off the hum.
    blade.audioInstant = blade.Object().Add<AudioSource>();
    blade.audioInstant->is3D = true;
    AudioSource& hum = blade.Object().Add<AudioSource>();
    hum.clip = {"Sounds/BladeHum.wav"};
    // Enabling the source is what starts the hum, so it is left disabled below.
    hum.loop = hum.is3D = hum.playOnEnable = true;
    hum.minDistance = 2;
    hum.SetEnabled(false);
    blade.audioIdle = hum;
    blade.clipHit = {"Sounds/BladeHit.wav"};
    blade.clipMove = {"Sounds/BladeSwing.wav"};
    blade.clipShowHide = {"Sounds/BladeSwitch.wav"};
}

}  // namespace

LaserSword& AddLaserBlade(SceneObject& hilt, const Color& color) {
    SceneObject& object =
        hilt.AddChild("Blade", InfoOf("LightSaber").Mark("Emitter"), Quat::Between(Axis::Up, Axis::Forward));
    SceneObject& laser = object.AddChild(std::string(LaserSword::LaserName));
    laser.SetTag(Tags::Trigger);
    // The height counts both round caps: 1.15 + 2 * 0.07 = 1.29. The straight part then covers the
    // blade exactly, and the caps reach 0.07 beyond its ends.
    const CapsuleDesc shape{.radius = ContactRadius, .height = LaserBladeLength + 2 * ContactRadius, .center = Middle};
    laser.Add<CapsuleCollider>(shape).SetTrigger(true);
    laser.Add<Tavrensk::LaserCollider>();
    AddRig(laser, color);

    // Added once the laser and its rig are in place, so that they can be found by name from the
    // start.
    auto& blade = object.Add<LaserSword>();
    blade.curveScaleUp = {{0, 0}, {0.4f, 0.75f}, {1, 1}};
    blade.lensMin = 30;
    blade.lensMax = 45;
    blade.flickering = true;
    blade.flickMin = 0.85f;
    blade.lightMultiplier = 0.8f;
    blade.OnSliceEnd.Add(blade, Sliceables::Part);
    AddGlow(blade, color);
    AddSounds(blade);
    return blade;
}

}  // namespace Rubbleyard
