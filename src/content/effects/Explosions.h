#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Rubbleyard::Effects {

/// The fireballs are about 5, 7 and 11 metres across.
enum class BlastSize { Small, Medium, Large };

/// Flash, fireball, embers, a ring of dust and rising smoke. It throws loose debris about, is silent, and destroys
/// itself.
Template<> Explosion(BlastSize size);
/// The same as a child that waits for `Play`.
ParticleSystem& AddExplosion(SceneObject& parent, BlastSize size, const Vec3& localPosition = {});

}  // namespace Rubbleyard::Effects
