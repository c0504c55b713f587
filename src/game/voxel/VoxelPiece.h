#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "game/voxel/VoxelData.h"

namespace Rubbleyard::Kelmora {

class VoxelObject;

/// Takes a grid's z, its height, to the scene's up.
Quat GridToScene();

/// Some cells of a grid, in a grid of their own.
struct Cutout {
    /// Where the new grid's first cell lies in the old one.
    Int3 origin;
    VoxelData grid;

    /// `cells` are flat indices into `source`, at least one.
    static Cutout Of(const VoxelData& source, std::span<const int> cells);
};

/// Base of what comes off a voxel object. The piece's first cell lies at its object's origin.
class VoxelPiece : public Component {
public:
    /// The size of its own grid.
    Int3 length;
    Ref<VoxelObject> voxOrigin;

protected:
    /// Adds the child that shows the piece, and to which its collider belongs.
    SceneObject& AddModel(MeshPtr mesh, MaterialPtr material);
};

/// A fragment that a hit has knocked out. Until then it is only a list of cells, and costs nothing.
class VoxelFragment final : public VoxelPiece {
public:
    /// Where in the world it came off.
    Vec3 startPosition;
    /// The flat indices of its cells in the grid of `voxOrigin`.
    std::vector<int> fragment;
    /// No rule reads it: the hit decides how long its debris lasts.
    float lifeTime = 5;

    void BuildObject(const VoxelData& grid, std::vector<int> cells, MaterialPtr material, VoxelObject& origin);
    /// Puts it back at `startPosition`, unturned and hidden.
    void ResetFrag();
};

/// An island: a part that lost its connection to the rest. The component stays only if there is an origin to remember.
class VoxelStruct final : public VoxelPiece {
public:
    /// With `useDelay` the mesh is made on a worker and shows in the next frame.
    void BuildObject(const VoxelData& grid, MaterialPtr material, bool useDelay, VoxelObject* origin);

private:
    Routine BuildModel(VoxelData grid, MaterialPtr material, bool useDelay);
};

}  // namespace Rubbleyard::Kelmora
