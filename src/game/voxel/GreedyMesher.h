#pragma once

#include <array>
#include <vector>

#include "game/voxel/MeshQuad.h"
#include "game/voxel/VoxelData.h"

namespace Rubbleyard::Kelmora {

/// Which neighbouring faces become one rectangle.
enum class Merge { SameColor, AnyColor };

/// Merges the faces between filled and empty cells into rectangles. It finds the faces 64 at a time and looks at no
/// cell that has none. Several threads may use one mesher; the grid must outlive it unchanged.
class GreedyMesher {
public:
    static constexpr int AxisCount = 3;

    explicit GreedyMesher(const VoxelData& grid, Merge mergeRule = Merge::SameColor);

    /// How many planes cross an axis, the two outer ones included.
    int PlaneCount(int axis) const { return data.Size()[axis] + 1; }
    /// Appends the rectangles of the planes from `first` up to `end`. Plane p lies just below the cells at p.
    void MeshPlanes(int axis, int first, int end, std::vector<MeshQuad>& quads) const;
    /// The rectangles of every plane across x, then y, then z.
    std::vector<MeshQuad> MeshAll() const;

private:
    /// The occupancy with `axis` as its z.
    const BitGrid& Across(int axis) const { return axis == 0 ? acrossX : axis == 1 ? acrossY : data.Occupancy(); }

    const VoxelData& data;
    Merge merge;
    BitGrid acrossX;
    BitGrid acrossY;
};

/// The mesh that shows a grid, made on the calling thread.
MeshPtr MeshGrid(const VoxelData& grid);

/// The same surface in far fewer triangles, for colliders: it has no colours to keep apart.
MeshPtr MeshGridForCollision(const VoxelData& grid);

}  // namespace Rubbleyard::Kelmora
