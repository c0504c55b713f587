#pragma once

#include <vector>

#include "content/maps/MapPlan.h"
#include "game/sandbox/SpawnObject.h"

/// The loose things that a laser blade cuts in two. Nothing else harms them.
namespace Rubbleyard::Sliceables {

/// Sets one down on a level surface. Rising numbers go round the kinds.
SceneObject& Place(std::size_t number, const Site& site);

std::vector<SpawnObject> Entries();

/// Lets the halves of a fresh cut spring apart in a spray, and a finger grab the new one.
void Part(SceneObject& kept, SceneObject& cutOff);

}  // namespace Rubbleyard::Sliceables
