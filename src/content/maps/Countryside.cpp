/*
 * Generates the scenery around a map as one mesh: terraced hills on a coarse grid, and trees
 * scattered near the map's edge. TerracesAt is the one source of height, used both to fill the
 * grid and to set the trees on it, so the two agree. Nothing depends on outside state, and the
 * random generator has a fixed seed, so the result is the same on each run. CountrysideMesh builds
 * the mesh once and shares it.
 */
#include "content/maps/Countryside.h"

#include "content/maps/StaticMesh.h"
#include "content/voxels/Palette.h"
#include "engine/math/RandomGenerator.h"
#include "game/voxel/GreedyMesher.h"

namespace Rubbleyard {
namespace {

/// The side is such that the map's ground covers a whole number of cells.
constexpr Vec3 CellSize{8, 2.5f, 8};
constexpr int Reach = 23;
constexpr int HighestTerrace = 18;
constexpr float MeadowEnd = 68;
constexpr float MountainStart = 180;
constexpr int TreeCount = 105;
constexpr float WoodsEnd = 92;

bool IsInsideMap(const Vec2& point, float margin = 0) {
    return std::max(std::abs(point.x), std::abs(point.y)) < GroundPlan::HalfSide + margin;
}

/// How many terraces lie on the meadow at a cell. The land rises with distance, in waves around the compass.
int TerracesAt(const Int2& cell) {
    const Vec2 point = Vec2(cell) * CellSize.x;
    // The bearing jumps from pi to -pi on one side of the map. The whole multiples 5 and 11 below
    // make the waves meet there without a cliff.
    const float bearing = std::atan2(point.x, point.y);
    const float ridges = 0.58f + 0.22f * std::sin(5 * bearing + 1) + 0.14f * std::sin(11 * bearing);
    const float knolls = 0.16f * std::sin(point.x / 17) * std::cos(point.y / 21);
    const float rise = InverseLerp(MeadowEnd, MountainStart, Length(point));
    // Halfway up the slope, at a distance of 124, `rise` is 0.5; with waves adding up to 0.6 that
    // is 18 * 0.5 * 0.6 = 5.4, so 5 terraces. Up to MeadowEnd the result is 0.
    return std::clamp(static_cast<int>(std::round(HighestTerrace * rise * (ridges + knolls))), 0, HighestTerrace);
}

Color ColorOfTerrace(int terrace) {
    constexpr int TreeLine = 11;
    constexpr int SnowLine = 15;
    if (terrace >= TreeLine) return terrace >= SnowLine ? Palette::White : Palette::Steel;
    return Lerp(Palette::Grass, Color::Hex(0x4b9668), static_cast<float>(terrace) / TreeLine);
}

void AddHills(StaticMesh& land) {
    Kelmora::VoxelData grid({2 * Reach + 1, HighestTerrace + 1, 2 * Reach + 1});
    for (int z = -Reach; z <= Reach; ++z) {
        for (int x = -Reach; x <= Reach; ++x) {
            // Leaves out the cells from -5 to 5 on both axes: 11 cells of 8 m, exactly the 88 m of
            // the ground.
            if (IsInsideMap(Vec2(x, z) * CellSize.x)) continue;
            // Counts down to 0 inclusive, so flat meadow still gets one cell.
            for (int y = TerracesAt({x, z}); y >= 0; --y) {
                grid.Set({x + Reach, y, z + Reach}, grid.ShadeFor(Color32::From(ColorOfTerrace(y))));
            }
        }
    }
    // Half a cell down puts the top of layer 0 at height 0, so n terraces end at n * 2.5 m, the
    // height at which Woods plants.
    land.Add(*Kelmora::MeshGrid(grid), Vec3(-Reach, -0.5f, -Reach) * CellSize, {}, CellSize, Color::White);
}

void AddTree(std::vector<Block>& woods, const Vec3& foot, RandomGenerator& random) {
    constexpr std::array<Color, 5> Leaves{Palette::Green, Palette::Green, Palette::Lime, Palette::Green,
                                          Palette::Amber};
    const float size = random.Real(1, 1.6f);
    float top = 0;
    // Stacks a block on those before it, so the order of calls is the order from the ground up.
    // `top` is kept unscaled; `size` is applied on placing.
    const auto tier = [&](float width, float height, const Color& color) {
        woods.push_back({foot + Vec3(0, top + height / 2, 0) * size, Vec3(width, height, width) * size, color});
        top += height;
    };
    tier(0.5f, 1.3f, Palette::DarkWood);
    if (random.Int(0, 1) == 0) {
        for (const float width : {2.8f, 1.9f, 0.9f}) tier(width, 1.4f, Palette::DarkGreen);
    } else {
        const Color leaves = random.Pick(Leaves);
        tier(3, 2.2f, leaves.Shaded(0.92f));
        tier(1.9f, 0.8f, leaves);
    }
}

MeshPtr MakeCountryside() {
    StaticMesh land;
    for (const Block& block : Woods()) land.Add(block);
    AddHills(land);
    return land.Finished();
}

}  // namespace

std::vector<Block> Woods() {
    constexpr std::uint64_t Seed = 7;
    constexpr float Clearing = 4;
    RandomGenerator random(Seed);
    std::vector<Block> woods;
    for (int planted = 0; planted < TreeCount;) {
        const Vec2 point = Vec2{random.Real(-1, 1), random.Real(-1, 1)} * WoodsEnd;
        // Rejected points are drawn again without being counted, so TreeCount trees do get
        // planted. The widest crown reaches 3 * 1.6 / 2 = 2.4 m from its trunk, less than the
        // clearing, and so never hangs over the map.
        if (IsInsideMap(point, Clearing) || Length(point) > WoodsEnd) continue;
        const float height = static_cast<float>(TerracesAt(glm::round(point / CellSize.x))) * CellSize.y;
        AddTree(woods, {point.x, height, point.y}, random);
        ++planted;
    }
    return woods;
}

MeshPtr CountrysideMesh() {
    static const MeshPtr Countryside = MakeCountryside();
    return Countryside;
}

}  // namespace Rubbleyard
