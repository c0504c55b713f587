/*
 * Waits one physics step after the character starts, so that parts which build their meshes
 * meanwhile are found, then puts a black outline beside every mesh renderer below it.
 */
#include "game/characters/VoxelCharacterBuilder.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

constexpr float OutlineWidth = 3;

}  // namespace

Routine VoxelCharacterBuilder::AddOutlines() {
    co_await Seconds(Time::PhysicsStep);
    for (MeshRenderer* renderer : Object().GetAllInTree<MeshRenderer>()) {
        Outline& outline = renderer->Object().Add<Outline>();
        outline.color = Color::Black;
        outline.width = OutlineWidth;
    }
}

}  // namespace Rubbleyard
