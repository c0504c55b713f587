#pragma once

#include "engine/scene/Template.h"
#include "game/core/MaterialLevel.h"

/// The templates among these destroy themselves.
namespace Rubbleyard::Effects {

/// A material's impact effect together with its sound.
Template<> Blow(MaterialLevel material);
/// A few flecks of a material: light enough to be made in every physics step.
Template<> Sawdust(MaterialLevel material);

/// Lightning from the sky, and a shock that spreads for `radius` metres and throws loose debris about.
Template<> StormStrike(float radius);
/// Adds a hidden child that smokes and sparks while it is shown.
SceneObject& AddStormCloud(SceneObject& parent, const Vec3& localPosition);

}  // namespace Rubbleyard::Effects
