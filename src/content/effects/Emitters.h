#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

/// What effects are put together from.
namespace Rubbleyard::Effects {

/// The particle systems of one effect. The first goes on the effect's own object, and plays and stops the rest.
using Recipe = std::vector<ParticleDesc>;

/// Puts an effect on `object` that plays whenever that becomes active.
ParticleSystem& Build(SceneObject& object, const Recipe& recipe);
/// Adds a child with an effect that waits for `Play`.
ParticleSystem& AddIdle(SceneObject& parent, std::string name, Recipe recipe, const Vec3& localPosition = {},
                        const Quat& localRotation = {});
/// An effect that plays at once and destroys itself when it is over.
Template<ParticleSystem> SelfEnding(std::string name, Recipe recipe);

/// Turns an emitter's forward axis upwards.
Quat Upwards();

// Each of these is a burst to be tuned further. `size` is about how many metres across the particles are.

/// One bright spot that lights its surroundings for an instant.
ParticleDesc Flash(float size, const Color& color, float seconds = 0.08f);
ParticleDesc Sparks(int count, float speed, const Color& color);
/// Tumbling cubes that bounce off the scenery and shrink away.
ParticleDesc Chips(int count, float size, float speed, const Between<Color>& color);
/// Puffs that swell, slow down and fade.
ParticleDesc Dust(int count, float size, const Between<Color>& color);
/// Puffs that rise and cool from yellow through red to soot.
ParticleDesc Flames(int count, float size);
/// A ring that races outwards until it is `size` across.
ParticleDesc Ripple(float size, const Color& color, float seconds);

/// The same particles as a steady stream that runs until it is stopped.
ParticleDesc Stream(ParticleDesc desc, float perSecond);

}  // namespace Rubbleyard::Effects
