#pragma once

#include "content/voxels/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

/// Each `Add` function adds a child with an effect that waits for `Play`. Each template plays at once and destroys
/// itself. Impacts and explosions have headers of their own.
namespace Rubbleyard::Effects {

/// A ring, a puff and sparkles.
ParticleSystem& AddSpawnEffect(SceneObject& parent);

/// Flame and smoke along the muzzle's forward axis. A `size` of 1 suits a rifle, 0.6 a pistol and 6 a tank.
ParticleSystem& AddMuzzleFlash(SceneObject& muzzle, float size = 1, const Color& color = Palette::Amber);
/// Throws a casing up and to the right for each particle that `Emit` asks for.
ParticleSystem& AddCasings(SceneObject& gun, const Vec3& localPosition, const Color& color = Palette::Gold);

// These three go on until `Stop`.
ParticleSystem& AddTyreSmoke(SceneObject& parent, const Vec3& localPosition = {});
ParticleSystem& AddExhaustSmoke(SceneObject& parent, const Vec3& localPosition = {});
/// The flames and black smoke of a wreck.
ParticleSystem& AddWreckFire(SceneObject& parent, const Vec3& localPosition = {});

/// Drips from a wound for a few seconds.
Template<> BloodDrip();
/// Burns on one body part for a good while.
Template<> BodyFire();

}  // namespace Rubbleyard::Effects
