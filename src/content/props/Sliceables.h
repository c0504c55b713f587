#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/maps/MapPlan.h"
#include "game/sandbox/SpawnObject.h"

/// The loose things that a laser blade cuts in two. Nothing else harms them.
namespace Rubbleyard::Sliceables {

struct Kind {
    /// It has to be solid and about convex, for the sake of the caps.
    std::string_view model;
    /// The colour of a cut.
    Color inside;
    float mass = 5;
};

std::span<const Kind> Kinds();
/// Its origin is in its middle.
Template<> TemplateOf(const Kind& kind);
/// Sets one down on a level surface.
SceneObject& Place(const Kind& kind, const Site& site);

std::vector<SpawnObject> Entries();

/// Lets the halves of a fresh cut spring apart in a spray, and a finger grab the new one.
void Part(SceneObject& kept, SceneObject& cutOff);

}  // namespace Rubbleyard::Sliceables
