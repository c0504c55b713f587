#pragma once

#include <string>

#include "content/voxels/ModelLibrary.h"
#include "content/voxels/PieceKind.h"
#include "engine/scene/Template.h"

namespace Rubbleyard {

class InteractiveCollider;
namespace Kelmora {
class VoxelObject;
}

struct BreakableDesc {
    /// The name of the model's recipe, which gives its voxel size, pivot and fragment size.
    std::string model;
    MaterialLevel level = MaterialLevel::tree;
    /// Kilograms.
    float mass = 20;
    /// Parts that hits cut off drop away. The model must start in one connected piece.
    bool collapse = false;
};

/// A destructible model with neither collider nor body, on a new child of `parent`, with the model's pivot at the
/// parent's origin. It builds when it starts, and reports through `onDestructionPercentage`.
Kelmora::VoxelObject& AddBreakable(SceneObject& parent, const BreakableDesc& desc);

/// As `AddBreakable`, standing fast, with a collider of its exact shape that takes hits.
Kelmora::VoxelObject& AddScenery(SceneObject& parent, const BreakableDesc& desc);

/// As `AddScenery`, but it comes loose once little of it is left.
Kelmora::VoxelObject& AddBuilding(SceneObject& parent, const BreakableDesc& desc);

/// Makes `root` a free body that breaks: it gets a box collider, a rigid body, an `InteractiveCollider`, through which
/// weapons and crashes reach its voxels, and the model as a child. What happens when it wears out is up to the caller.
InteractiveCollider& MakeHardBody(SceneObject& root, const BreakableDesc& desc);

/// As `MakeHardBody`, and a finger can grab it. Its box shrinks as it breaks, and it falls apart when little is left.
InteractiveCollider& MakeProp(SceneObject& root, const BreakableDesc& desc);

/// Whichever of the above suits the kind's stance, under a root that is named after the model.
Template<Kelmora::VoxelObject> PieceTemplate(const PieceKind& kind);

}  // namespace Rubbleyard
