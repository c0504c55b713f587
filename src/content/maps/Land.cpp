#include "content/maps/Land.h"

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
    solids.Add(*Kelmora::MeshGridForCollision(grid), firstTile, {}, TileSize, Color::White);
    ground.Add<MeshCollider>(solids.Finished());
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
