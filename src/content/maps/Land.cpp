#include "content/maps/Land.h"

#include <algorithm>
#include <vector>

#include "content/maps/Countryside.h"
#include "content/maps/StaticMesh.h"
#include "content/voxels/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/voxel/GreedyMesher.h"

namespace Rubbleyard {
namespace {

constexpr float Edge = GroundPlan::HalfSide;
constexpr Vec3 TileSize{GroundPlan::TileSide, GroundPlan::KerbHeight, GroundPlan::TileSide};
constexpr float BlockCellSize = 0.3f;
/// Soil, the roads and all the rest.
constexpr int GroundLayers = 3;
/// The solid under the ground begins this far under its surface, so that nothing that lies on the ground meets it.
constexpr float UndergroundDepth = 0.04f;
/// It reaches so deep that nothing pressed into it comes nearer its bottom than its top.
constexpr float UndergroundThickness = 10;

/// The ground as a grid whose y is up.
Kelmora::VoxelData GridOf(const GroundPlan& ground) {
    Kelmora::VoxelData grid({GroundPlan::TilesPerSide, GroundLayers, GroundPlan::TilesPerSide});
    const auto soil = grid.ShadeFor(Color32::From(Palette::Soil));
    for (int z = 0; z < GroundPlan::TilesPerSide; ++z) {
        for (int x = 0; x < GroundPlan::TilesPerSide; ++x) {
            const GroundPlan::Tile& tile = ground.At(x, z);
            const int top = GroundLayers - (tile.isRoad ? 2 : 1);
            for (int y = 0; y < top; ++y) grid.Set({x, y, z}, soil);
            grid.Set({x, top, z}, grid.ShadeFor(tile.color));
        }
    }
    return grid;
}

float SurfaceHeight(const GroundPlan::Tile& tile) {
    return tile.isRoad ? -GroundPlan::KerbHeight : 0;
}

/// The faces of `mesh` that do not face down.
Mesh WithoutUndersides(const Mesh& mesh) {
    Mesh kept = mesh;
    kept.indices.clear();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3& a = mesh.positions[mesh.indices[i]];
        const Vec3 facing = Cross(mesh.positions[mesh.indices[i + 1]] - a, mesh.positions[mesh.indices[i + 2]] - a);
        if (facing.y >= 0) kept.indices.insert(kept.indices.end(), &mesh.indices[i], &mesh.indices[i + 3]);
    }
    return kept;
}

/// A mesh has no inside: what a heavy body presses more than three quarters of the way into the surface would be pushed
/// on through it, and fall out of the world. Boxes of solid under the surface, one under each rectangle of tiles of one
/// height, push it back up instead, as the slab has no underside to push it down. Where two boxes meet, what a fall
/// slams deeper into them than it lies from the seam is pushed sideways instead, and may still go through.
void AddUnderground(SceneObject& ground, const GroundPlan& plan) {
    constexpr int Side = GroundPlan::TilesPerSide;
    std::vector<bool> covered(static_cast<std::size_t>(Side * Side));
    const auto isFree = [&](int x, int z, const GroundPlan::Tile& like) {
        return !covered[static_cast<std::size_t>(x + z * Side)] && plan.At(x, z).isRoad == like.isRoad;
    };
    for (int z = 0; z < Side; ++z) {
        for (int x = 0; x < Side; ++x) {
            const GroundPlan::Tile& tile = plan.At(x, z);
            if (!isFree(x, z, tile)) continue;
            int width = 1;
            while (x + width < Side && isFree(x + width, z, tile)) ++width;
            const auto rowIsFree = [&](int row) {
                for (int across = x; across < x + width; ++across) {
                    if (!isFree(across, row, tile)) return false;
                }
                return true;
            };
            int depth = 1;
            while (z + depth < Side && rowIsFree(z + depth)) ++depth;
            for (int row = z; row < z + depth; ++row) std::fill_n(covered.begin() + x + row * Side, width, true);

            const Vec3 size(width * GroundPlan::TileSide, UndergroundThickness, depth * GroundPlan::TileSide);
            const float top = SurfaceHeight(tile) - UndergroundDepth;
            const Vec3 corner(-Edge + x * GroundPlan::TileSide, top - size.y, -Edge + z * GroundPlan::TileSide);
            // Only the simulation needs it: queries and the navigation see the surface.
            SceneObject& solid = ground.AddChild("Underground", corner + size / 2.0f);
            solid.SetLayer(Layers::Unqueried);
            solid.SetTag(Tags::GroundModel);
            solid.Add<BoxCollider>(size);
        }
    }
}

SceneObject& CreateGround(const GroundPlan& plan, std::span<const Block> blocks) {
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(Layers::Ground);
    ground.SetTag(Tags::GroundModel);

    const Kelmora::VoxelData grid = GridOf(plan);
    const Vec3 firstTile = Vec3(-Edge, -GroundLayers * TileSize.y, -Edge) + TileSize / 2.0f;
    SceneObject& tiles = ground.AddChild("Tiles", firstTile);
    tiles.GetTransform().SetLocalScale(TileSize);
    tiles.Add<MeshRenderer>(Kelmora::MeshGrid(grid), VoxelMaterial()).shadowCasting = ShadowCasting::Off;

    StaticMesh solids;
    for (const Block& block : blocks) solids.Add(block);
    ground.Add<MeshRenderer>(solids.Finished(), MakeMaterial({.shading = Shading::Voxel, .cellSize = BlockCellSize}));
    solids.Add(WithoutUndersides(*Kelmora::MeshGridForCollision(grid)), firstTile, {}, TileSize, Color::White);
    ground.Add<MeshCollider>(solids.Finished());
    AddUnderground(ground, plan);
    return ground;
}

/// Unseen walls that keep in whatever flies over the low ones.
void AddBoundary(SceneObject& ground) {
    constexpr float Height = 120;
    constexpr float Thickness = 4;
    for (int side = 0; side < 4; ++side) {
        const Quat turn = Quat::Euler(0, static_cast<float>(side) * FullTurn / 4, 0);
        SceneObject& wall = ground.AddChild("Boundary", turn * Vec3(0, Height / 2 - 1, Edge + Thickness / 2), turn);
        wall.Add<BoxCollider>(Vec3(2 * (Edge + Thickness), Height, Thickness));
    }
}

}  // namespace

void CreateLand(const GroundPlan& ground, std::span<const Block> blocks) {
    AddBoundary(CreateGround(ground, blocks));
    SceneObject::Create("Countryside").Add<MeshRenderer>(CountrysideMesh(), PlainMaterial()).shadowCasting =
        ShadowCasting::Off;
}

}  // namespace Rubbleyard
