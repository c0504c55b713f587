/*
 * Assembles breakable objects in layers from a model's name, level and mass. AddBreakable makes a
 * bare voxel child, AddScenery gives it a collider and a sound, and AddBuilding changes two flags
 * on top. For free bodies, MakeHardBody puts the physics on the root and hangs a bare breakable
 * below it, and MakeProp adds grabbing and wear. PieceTemplate waits until it is given a root,
 * then has MakePiece choose a layer by stance.
 */
#include "content/voxels/Breakable.h"

#include "content/voxels/CrumbleSound.h"
#include "content/voxels/PlainModel.h"
#include "content/voxels/PropWear.h"
#include "content/voxels/Uprooting.h"
#include "engine/physics/Collider.h"
#include "game/sandbox/InteractionObject.h"
#include "game/sandbox/SpawnObjectBehavior.h"
#include "game/voxel/VoxelCollider.h"
#include "game/weapons/InteractiveCollider.h"

namespace Rubbleyard {
namespace {

using Kelmora::VoxelObject;

/// From the speed of a crash to the strength of its hit: a car goes through a wall, and a dropped crate is chipped.
constexpr float SceneryCollisionScale = 0.5f;
constexpr float HardBodyCollisionScale = 0.08f;
constexpr float DebrisSpeed = 3;
/// A crumb that drops off a tree does not fell it.
constexpr int VoxelsThatUproot = 6;

VoxelObject& MakePiece(SceneObject& root, const PieceKind& kind) {
    const BreakableDesc desc{std::string(kind.model), kind.level, kind.mass, kind.Collapses()};
    // Here the root itself becomes the body, so what is returned is the voxel object in the child
    // that it drives.
    if (kind.stance == Stance::Loose) return *MakeProp(root, desc).m_VoxObject;
    if (kind.stance == Stance::Building) return AddBuilding(root, desc);

    VoxelObject& voxels = AddScenery(root, desc);
    if (kind.stance == Stance::Rooted) {
        voxels.physicsOnCollapse = true;
        voxels.collapsePhysicsLimit = VoxelsThatUproot;
        // It goes on the voxels' own object, not on the root, because it looks for the voxel
        // object beside itself.
        voxels.Object().Add<Uprooting>();
    }
    return voxels;
}

}  // namespace

VoxelObject& AddBreakable(SceneObject& parent, const BreakableDesc& desc) {
    const ModelInfo& info = InfoOf(desc.model);
    auto& voxels = parent.AddChild(desc.model, info.gridOrigin).Add<VoxelObject>();
    voxels.path = ModelPath(desc.model);
    voxels.objectScale = info.voxelSize;
    // These radii are in cells, not metres: at a voxel size of 0.1, a radius of 4 spans 0.4 m.
    voxels.destructionPFS->fragSphereRadiusMin = info.fragments.min;
    voxels.destructionPFS->fragSphereRadiusMax = info.fragments.max;
    voxels.objectLevel = desc.level;
    voxels.totalMass = desc.mass;
    voxels.debrisSpeed = DebrisSpeed;
    voxels.collapse = desc.collapse;
    voxels.destructible = true;
    voxels.destroyDestructionPercentage = true;
    voxels.meshOnly = true;
    return voxels;
}

VoxelObject& AddScenery(SceneObject& parent, const BreakableDesc& desc) {
    VoxelObject& voxels = AddBreakable(parent, desc);
    voxels.meshOnly = false;
    voxels.addVoxelCollider = true;
    voxels.collisionScale = SceneryCollisionScale;
    // Only now, since the sound picks its takes from the level that AddBreakable has set.
    CrumbleSound::AddTo(parent, voxels);
    return voxels;
}

VoxelObject& AddBuilding(SceneObject& parent, const BreakableDesc& desc) {
    VoxelObject& voxels = AddScenery(parent, desc);
    voxels.isBuilding = true;
    voxels.startWithPhysics = true;
    return voxels;
}

InteractiveCollider& MakeHardBody(SceneObject& root, const BreakableDesc& desc) {
    AddModelBox(root, desc.model);
    auto& body = root.Add<InteractiveCollider>();
    body.m_PhysicsBody = root.Add<RigidBody>(RigidBodyDesc{.mass = desc.mass});
    // A bare breakable, not scenery: the box on the root stands in for a collider of the exact
    // shape.
    body.m_VoxObject = AddBreakable(root, desc);
    body.m_MaterialLevel = desc.level;
    body.collisionScale = HardBodyCollisionScale;
    return body;
}

InteractiveCollider& MakeProp(SceneObject& root, const BreakableDesc& desc) {
    InteractiveCollider& body = MakeHardBody(root, desc);
    root.Add<SpawnObjectBehavior>();
    root.Add<PropInteraction>();
    // Wear has to sit on the root, where it finds the box to shrink and whose removal takes the
    // whole prop along.
    root.Add<PropWear>().voxels = body.m_VoxObject;
    CrumbleSound::AddTo(root, *body.m_VoxObject);
    return body;
}

Template<VoxelObject> PieceTemplate(const PieceKind& kind) {
    // The kind is copied, but its model is only a view, so those characters must outlive the
    // template, as a literal's do.
    return {std::string(kind.model), [kind](SceneObject& root) -> VoxelObject& {
                VoxelObject& voxels = MakePiece(root, kind);
                if (kind.isStored) voxels.voxelData = StoredModel(kind.model);
                return voxels;
            }};
}

}  // namespace Rubbleyard
