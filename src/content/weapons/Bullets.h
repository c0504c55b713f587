#pragma once

#include "game/weapons/ProjectileBase.h"

/// The templates of what guns fire.
namespace Rubbleyard::Bullets {

Template<ProjectileBase> Tracer();
Template<ProjectileBase> Pellet();
Template<ProjectileBase> SniperRound();
Template<ProjectileBase> PlasmaBolt();

}  // namespace Rubbleyard::Bullets
