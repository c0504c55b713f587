/*
 * Meshes, groups, splits and ranks voxels with plain lists and repeated scans. GreedyMesh copies
 * the grid into TempBlocks, then for each axis and each plane lets BuildMask mark the visible
 * faces and MeshMask merge them into rectangles, which AddToMesh writes out. FloodFill and Split
 * work on cell indices, and the order of their results follows the order in which cells are
 * visited.
 */
#include "oracles/PlainVoxels.h"

#include <algorithm>
#include <optional>

#include "game/voxel/VoxelData.h"

namespace Rubbleyard::Plain {
namespace {

using Kelmora::To1D;
using Kelmora::To3D;

// Stands for a cell, where `active` counts, and for a mask entry, where `normal` does: 0 for no
// face, 1 when the solid cell comes after the plane, -1 when it comes before.
struct TempBlock {
    Color color = Color::Clear;
    int active = 0;
    int normal = 0;

    bool Equals(const TempBlock& other) const {
        const Color d = color - other.color;
        return normal == other.normal && d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.9999994e-11f;
    }
};

std::vector<TempBlock> CullVoxels(const Grid& grid) {
    std::vector<TempBlock> blocks(grid.blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (grid.blocks[i].active) blocks[i] = {grid.blocks[i].color, 1};
    }
    return blocks;
}

void AddToMesh(Mesh& mesh, const Vec3& corner, const Vec3& du, const Vec3& dv, const TempBlock& mask) {
    const auto b = static_cast<std::uint32_t>(mesh.positions.size());
    const int n = mask.normal;
    // With n = 1 the triangles are b, b+1, b+3 and b+3, b+2, b; with n = -1 they turn the other
    // way. The sum is unsigned: at b = 0 and n = 1, b - n wraps round, and adding 2 brings it to
    // 1.
    mesh.indices.insert(mesh.indices.end(), {b, b - n + 2, b + n + 2, b + 3, b + n + 1, b - n + 1});
    mesh.positions.insert(mesh.positions.end(), {corner, corner + dv, corner + du, corner + du + dv});
    mesh.colors.insert(mesh.colors.end(), 4, Color32::From(mask.color));
    mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});

    const Vec3& first = mesh.positions[b];
    const Vec3 facing = Cross(mesh.positions[b - n + 2] - first, mesh.positions[b + n + 2] - first);
    mesh.normals.insert(mesh.normals.end(), 4, Normalized(facing));
}

// Looks at the cells on both sides of the plane after `slice`. Outside the grid counts as empty,
// and this is tested before an index is made, since slice -1 and the last slice each have a side
// with no cell.
void BuildMask(std::vector<TempBlock>& mask, const std::vector<TempBlock>& blocks, const Int3& size, int d, int slice) {
    const int u = (d + 1) % 3;
    const int v = (d + 2) % 3;
    Int3 x;
    Int3 q;
    x[d] = slice;
    q[d] = 1;
    auto cell = mask.begin();
    for (x[v] = 0; x[v] < size[v]; ++x[v]) {
        for (x[u] = 0; x[u] < size[u]; ++x[u], ++cell) {
            const TempBlock current = slice >= 0 ? blocks[To1D(x, size)] : TempBlock();
            const TempBlock next = slice < size[d] - 1 ? blocks[To1D(x + q, size)] : TempBlock();
            if (current.active == next.active) {
                *cell = {};
            } else {
                *cell = current.active ? TempBlock{current.color, 0, -1} : TempBlock{next.color, 0, 1};
            }
        }
    }
}

void MeshMask(Mesh& mesh, std::vector<TempBlock>& mask, const Int3& size, int d, int plane) {
    const int u = (d + 1) % 3;
    const int v = (d + 2) % 3;
    for (int j = 0; j < size[v]; ++j) {
        for (int i = 0; i < size[u]; ++i) {
            TempBlock* cell = &mask[i + j * size[u]];
            if (cell->normal == 0) continue;
            const TempBlock face = *cell;
            const auto same = [&](const TempBlock& other) { return other.Equals(face); };
            int w = 1;
            while (i + w < size[u] && same(cell[w])) ++w;
            int h = 1;
            while (j + h < size[v] && std::all_of(cell + h * size[u], cell + h * size[u] + w, same)) ++h;

            Int3 x;
            Int3 du;
            Int3 dv;
            x[d] = plane;
            x[u] = i;
            x[v] = j;
            du[u] = w;
            dv[v] = h;
            // Cells are centred on whole numbers, so plane 1, between cells 0 and 1, lies at 0.5.
            AddToMesh(mesh, Vec3(x) - 0.5f, du, dv, face);
            for (int k = 0; k < h; ++k) std::fill_n(cell + k * size[u], w, TempBlock());
        }
    }
}

bool Holds(const std::vector<int>& list, int index) {
    return std::ranges::find(list, index) != list.end();
}

std::optional<Int3> GetNext(const Grid& grid) {
    std::optional<Int3> candidate;
    for (int index = 0; index < std::ssize(grid.blocks); ++index) {
        if (!grid.blocks[index].active) continue;
        const Int3 cell = To3D(index, grid.size);
        // One smaller coordinate is enough, so this is no true ordering and the answer depends on
        // the visiting order: (3, 0, 0) gives way to (2, 5, 5), and that to (4, 0, 6).
        if (!candidate || glm::any(glm::lessThan(cell, *candidate))) candidate = cell;
    }
    return candidate;
}

}  // namespace

Mesh GreedyMesh(const Grid& grid) {
    const std::vector<TempBlock> blocks = CullVoxels(grid);
    Mesh mesh;
    for (int d = 0; d < 3; ++d) {
        std::vector<TempBlock> mask(blocks.size() / grid.size[d]);
        // Starts at -1 for the outer face of the first cell, so a lone voxel gets two faces per
        // axis, 6 rectangles in all. No side of the grid may be 0, as the line above divides by
        // it.
        for (int slice = -1; slice < grid.size[d]; ++slice) {
            BuildMask(mask, blocks, grid.size, d, slice);
            MeshMask(mesh, mask, grid.size, d, slice + 1);
        }
    }
    return mesh;
}

std::vector<int> FloodFill(const Grid& grid) {
    constexpr Int3 Directions[]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    std::vector<int> sorted;
    for (int start = 0; start < std::ssize(grid.blocks); ++start) {
        if (!grid.blocks[start].active || Holds(sorted, start)) continue;
        std::vector<int> open{start};
        // `open` is both the queue and the finished group; going by index lets it grow during the
        // loop.
        for (std::size_t p = 0; p < open.size(); ++p) {
            for (const Int3& direction : Directions) {
                const Int3 cell = To3D(open[p], grid.size) + direction;
                if (glm::clamp(cell, Int3(0), grid.size - 1) != cell) continue;
                const int index = To1D(cell, grid.size);
                if (grid.blocks[index].active && !Holds(open, index)) open.push_back(index);
            }
        }
        sorted.insert(sorted.end(), open.begin(), open.end());
        sorted.push_back(-1);
    }
    return sorted;
}

std::vector<std::vector<int>> Split(Grid grid, float minRadius, float maxRadius, RandomGenerator& random) {
    std::vector<std::vector<int>> fragments;
    while (const std::optional<Int3> seed = GetNext(grid)) {
        const float radius = random.Real(minRadius, maxRadius);
        std::vector<int>& fragment = fragments.emplace_back();
        for (int index = 0; index < std::ssize(grid.blocks); ++index) {
            // The seed is at distance 0 and so is taken, which means that each round empties at
            // least one cell of the copy and the outer loop ends.
            if (grid.blocks[index].active && LengthSquared(Vec3(To3D(index, grid.size) - *seed)) <= radius * radius) {
                fragment.push_back(index);
                grid.blocks[index] = {};
            }
        }
    }
    return fragments;
}

std::vector<int> Nearest(const std::vector<Vec3>& positions, std::size_t count, const Vec3& target) {
    std::vector<int> nearest;
    for (int number = 0; number < std::ssize(positions); ++number) {
        const auto isFarther = [&](int other) {
            return DistanceSquared(positions[number], target) < DistanceSquared(positions[other], target);
        };
        // Goes in before the first strictly farther entry, so ties keep the lower number first:
        // squared distances 5, 2, 2 with a count of 2 give 1, 2.
        nearest.insert(std::ranges::find_if(nearest, isFarther), number);
        if (nearest.size() > count) nearest.pop_back();
    }
    return nearest;
}

}  // namespace Rubbleyard::Plain
