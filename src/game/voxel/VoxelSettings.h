#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "game/core/MaterialLevel.h"
#include "game/voxel/SharedEvent.h"

namespace Rubbleyard::Kelmora {

/// What lies at a voxel object's origin: about the grid's first corner, or the centre or lowest corner of the mesh.
enum class PivotType { Standard, Center, Min };

/// Which builder remakes the mesh after damage: `MeshBuilder`, `MeshBuilderSafe` or `MeshBuilderParallel`.
enum class GenerationType { Normal, Safe, Fast };

/// Only `PreCalculatedFragments` loses voxels; the others just report their hits.
enum class DestructionType { PassiveVoxelRemoval, ActiveVoxelRemoval, FragmentationRemoval, PreCalculatedFragments };

struct DestructionGeneralSettings {
    /// A hit must be stronger than this.
    static constexpr float minCollisionMag = 0.1f;

    /// A hit frees at most its strength times this, over the mean radius of a fragment, in fragments.
    float collisionStrength = 30;
    float collisionForce = 0.1f;
    /// A hit gives the object a body, if it has none.
    bool physicsOnCollision = false;
    /// The range of the latest hit on any object that shares the record, in metres. A hit itself reaches by the
    /// range it came with.
    float maxVoxelDistance = 10;
};

/// The radii are in cells.
struct DestructionPreFragmentSettings {
    bool useJobFragmentation = true;
    float fragSphereRadiusMin = 2;
    float fragSphereRadiusMax = 5;
};

// The next three are kept with an object for the tools that author it; no rule reads them.

struct DestructionSoundSettings {
    std::vector<std::string> collisionClip{"Destruction1"};
    float soundVolumeScale = 100;
};

struct DestructionFragmentNRSettings {
    int minFragmentSize = 2;
    int maxFragmentSize = 10;
};

struct DestructionFragmentRSettings {
    float relativeFragmentScale = 0.5f;
};

/// What a voxel object hands down to the objects of its file's other models. They share the records and the events.
struct VoxelSettings {
    /// Of the `.vox` file in the app package.
    std::string path;
    /// The side of a cell in metres. It becomes the object's local scale.
    float objectScale = 1;
    PivotType pivotType = PivotType::Standard;
    MaterialPtr material = VoxelMaterial();
    /// Logs the build and every hit, and gives each fragment a colour of its own.
    bool debug = false;

    /// How many frames a mesh may take before the game waits for it.
    int loadingTime = 1;
    GenerationType generationType = GenerationType::Safe;
    bool use32BitInt = false;
    /// Spreads a destruction, and the making of an island, over two frames.
    bool delayRecalculation = true;

    /// Gives the mesh child a body.
    bool startWithPhysics = false;
    /// The body stays frozen until too little is left. That takes `destroyDestructionPercentage`.
    bool isBuilding = false;
    bool useConvexCollider = false;
    /// Lets weapons and hard bodies damage the object through its collider.
    bool addVoxelCollider = false;
    /// From the speed of such a body to the strength of its hit.
    float collisionScale = 1;
    /// The mass of the body. Debris weighs its share of the whole grid, empty cells included.
    float totalMass = 10;
    /// Metres a second at which a fragment leaves a hit. At 0 it only drops, and often stays lying in its hole.
    float debrisSpeed = 0;
    float drag = 0;
    float angularDrag = 0.05f;
    Constraints constraints = Constraints::None;
    Interpolation interpolation = Interpolation::Interpolate;
    CollisionMode collisionMode = CollisionMode::Discrete;

    bool destructible = false;
    MaterialLevel objectLevel = MaterialLevel::human;
    DestructionType destructionType = DestructionType::PreCalculatedFragments;
    bool isResetable = false;
    bool destroyWhenFullyDestroyed = true;
    /// Hits raise `onDestructionPercentage` in place of `onDestruction`.
    bool destroyDestructionPercentage = false;

    /// What no longer touches the largest part breaks away as an island.
    bool collapse = false;
    /// An island of more than `collapsePhysicsLimit` voxels gives the rest a body, if it has none.
    bool physicsOnCollapse = false;
    int collapsePhysicsLimit = 0;

    std::shared_ptr<DestructionGeneralSettings> destructionGS = std::make_shared<DestructionGeneralSettings>();
    std::shared_ptr<DestructionPreFragmentSettings> destructionPFS = std::make_shared<DestructionPreFragmentSettings>();

    // No rule reads these six.
    std::shared_ptr<DestructionSoundSettings> destructionSS = std::make_shared<DestructionSoundSettings>();
    std::shared_ptr<DestructionFragmentNRSettings> destructionFNRS = std::make_shared<DestructionFragmentNRSettings>();
    std::shared_ptr<DestructionFragmentRSettings> destructionFRS = std::make_shared<DestructionFragmentRSettings>();
    bool exportMesh = false;
    bool relativeSize = false;
    Ref<SceneObject> particle;

    /// After each destruction: its point and strength.
    SharedEvent<const Vec3&, float> onDestruction;
    /// After each destruction: its point, its strength and the share of the voxels that is left.
    SharedEvent<const Vec3&, float, float> onDestructionPercentage;
    /// The mesh came out empty.
    SharedEvent<> onFullyDestructed;
};

}  // namespace Rubbleyard::Kelmora
