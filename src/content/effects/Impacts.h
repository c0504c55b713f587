#pragma once

#include "engine/scene/Template.h"
#include "game/core/MaterialLevel.h"
#include "game/core/SceneObjectParticleEmiter.h"

/// Each of these faces along the normal of the surface that was hit. `none` looks as brick does.
namespace Rubbleyard::Effects {

/// For the effect pool: plays whenever it is shown, and is over within two seconds.
Template<SceneObjectParticleEmiter> PooledImpact(MaterialLevel material);
/// The same effect, but it destroys itself.
Template<> Impact(MaterialLevel material);
/// The scuff that a blow leaves on something too tough for it. It fades within two seconds and destroys itself.
Template<> ImpactMark();

}  // namespace Rubbleyard::Effects
