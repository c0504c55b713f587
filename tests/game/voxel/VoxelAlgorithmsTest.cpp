/*
 * Compares the fast voxel algorithms with simple reference versions in Plain, on the same grids
 * and with equal random seeds. Results must match in content and in order, so a change that merely
 * reorders faces, groups or fragments fails here too. Smaller tests cover conversion, index width,
 * radii that take nothing and the text format for fragments.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "game/voxel/CollapseBuilder.h"
#include "game/voxel/FragmentBuilder.h"
#include "game/voxel/FragmentSplit.h"
#include "game/voxel/MeshBuilder.h"
#include "game/voxel/VoxToVoxelData.h"
#include "oracles/SampleGrids.h"
#include "support/VoxBytes.h"

namespace Rubbleyard::Kelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Thin, sparse and full ones, and some that are longer along one axis than a word has bits.
std::vector<VoxelData> RandomGrids() {
    // One fixed seed feeds all 80 grids (8 sizes, 5 densities, 2 colour counts) in turn. A size
    // added in the middle changes every grid after it.
    RandomGenerator random(7);
    std::vector<VoxelData> grids;
    for (const Int3& size : {Int3(1), Int3(2, 1, 1), Int3(9, 7, 8), Int3(64, 3, 2), Int3(131, 2, 3), Int3(3, 130, 2),
                             Int3(2, 3, 129), Int3(1, 66, 9)}) {
        for (const float density : {0.0f, 0.25f, 0.6f, 0.98f, 1.0f}) {
            for (const int colorCount : {1, 3}) grids.push_back(NoiseGrid(size, density, colorCount, random));
        }
    }
    return grids;
}

// Takes a temporary builder, as each builder serves one mesh. Drawing has to start before the mesh
// is fetched.
MeshPtr MeshWith(VoxelMeshBuilder&& builder, const VoxelData& grid, bool parallel) {
    builder.StartMeshDrawing(grid, parallel);
    return builder.GetVoxelObject(false);
}

// Tests equality inside EXPECT_TRUE, so a failure names the array that differs without printing
// thousands of elements. The index format is not compared.
void ExpectSameMesh(const Mesh& actual, const Mesh& expected) {
    EXPECT_TRUE(actual.positions == expected.positions);
    EXPECT_TRUE(actual.indices == expected.indices);
    EXPECT_TRUE(actual.normals == expected.normals);
    EXPECT_TRUE(actual.colors == expected.colors);
    EXPECT_TRUE(actual.uvs == expected.uvs);
}

// Places model 0 in the scene, wraps the chunks as a file and converts that one model.
VoxelData Convert(const std::string& chunks) {
    return VoxToVoxelData::GenerateVoxelData(*ReadVoxFile(VoxBytes::File(chunks + VoxBytes::Placing({0}))).models[0]);
}

TEST(VoxelData, TakesTheLastVoxelOfACellAndIgnoresAlpha) {
    // The first two voxels share cell (1, 2, 3), the last of the 24 cells and so number 23. The
    // later one wins, which leaves two filled cells. Its colour is stored with alpha 0 but comes
    // out opaque.
    const VoxelData grid = Convert(VoxBytes::Model({2, 3, 4}, {{1, 2, 3, 1}, {1, 2, 3, 2}, {0, 2, 3, 3}}) +
                                   VoxBytes::Palette({{9, 9, 9, 9}, {255, 128, 0, 0}, {255, 128, 0, 7}}));

    EXPECT_EQ(grid.ActiveCount(), 2);
    EXPECT_EQ(grid.GetVoxels().at(23), 1);
    EXPECT_EQ(grid.Block(23).color, (Color{1, 128 / 255.0f, 0, 1}));
    // Two palette entries of one colour merge.
    EXPECT_EQ(GreedyMesher(grid).MeshAll().size(), 6u);

    // The height is 3, so y = 3 is one too far. The message counts voxels from 0 and thus calls
    // the second one 1.
    const auto outside = [] { Convert(VoxBytes::Model({2, 3, 4}, {{0, 0, 0}, {1, 3, 0}})); };
    EXPECT_THAT(outside, ThrowsMessage<VoxError>(HasSubstr("Voxel: 1, Array Position: 1/3/0")));
}

TEST(VoxelMeshing, EveryBuilderGivesThePlainMesh) {
    std::vector<VoxelData> grids = RandomGrids();
    grids.push_back(TowerGrid(70));
    for (const VoxelData& grid : grids) {
        SCOPED_TRACE(fmt::format("{}/{}/{} with {}", grid.Size().x, grid.Size().y, grid.Size().z, grid.ActiveCount()));
        const Mesh expected = Plain::GreedyMesh(ToPlain(grid));
        ExpectSameMesh(*MeshWith(MeshBuilderSafe(), grid, false), expected);
        for (const bool parallel : {false, true}) {
            ExpectSameMesh(*MeshWith(MeshBuilder(), grid, parallel), expected);
            ExpectSameMesh(*MeshWith(MeshBuilderParallel(), grid, parallel), expected);
        }

        // Collision does not care about colour, so its mesh must equal the plain mesh of the same
        // shape painted in one colour.
        const VoxelData oneColor =
            PaintGrid(grid.Size(), [&](const Int3& cell) { return grid.Occupancy().Test(cell); });
        EXPECT_TRUE(MeshGridForCollision(grid)->positions == Plain::GreedyMesh(ToPlain(oneColor)).positions);
    }
}

TEST(VoxelMeshing, OutgrowsSixteenBitIndices) {
    // Filled are the cells with an even sum, 3430 of 6859, and no two of them share a face. At 24
    // vertices each that makes 82320, more than the 65536 that 16-bit indices can address.
    const VoxelData checkers = PaintGrid(Int3(19), [](const Int3& cell) { return (cell.x + cell.y + cell.z + 1) % 2; });
    const MeshPtr mesh = MeshWith(MeshBuilder(), checkers, true);

    EXPECT_EQ(mesh->indexFormat, IndexFormat::Bits32);
    ExpectSameMesh(*mesh, Plain::GreedyMesh(ToPlain(checkers)));
}

TEST(VoxelFloodFill, GivesThePlainGroups) {
    for (const VoxelData& grid : RandomGrids()) {
        EXPECT_EQ(CollapseBuilder(grid).GetResult(), Plain::FloodFill(ToPlain(grid)));
    }
}

TEST(FragmentSplit, GivesThePlainFragments) {
    std::vector<VoxelData> grids = RandomGrids();
    grids.push_back(BoulderGrid(20));
    for (const VoxelData& grid : grids) {
        for (const float maxRadius : {1.5f, 5.0f}) {
            RandomGenerator random(3);
            // A second generator with the same seed. Both versions must draw the same numbers in
            // the same order, or their spheres drift apart.
            RandomGenerator sameRandom(3);
            std::vector<std::vector<int>> split;
            for (const Fragment& fragment : SplitIntoFragments(grid, 0.5f, maxRadius, random)) {
                EXPECT_EQ(fragment.origin, GetMinV3(fragment.cells, grid.Size()));
                split.push_back(fragment.cells);
            }
            EXPECT_EQ(split, Plain::Split(ToPlain(grid), 0.5f, maxRadius, sameRandom));
        }
    }
}

TEST(FragmentSplit, GivesUpOnRadiiThatTakeNothing) {
    const LogCapture log;
    RandomGenerator random(1);
    // Every comparison with NaN is false, so no sphere takes a cell. The split has to stop by
    // itself, with one message and an empty list.
    EXPECT_THAT(SplitIntoFragments(TowerGrid(4), NAN, NAN, random), IsEmpty());
    EXPECT_EQ(log.Count("Calculating fragments caused Stackoverflow"), 1);
}

TEST(FragmentSearch, GivesThePlainOrderWithTies) {
    RandomGenerator random(5);
    std::vector<Vec3> positions;
    std::vector<FragmentCandidate> candidates;
    for (int number = 0; number < 60; ++number) {
        // Coordinates from such a small range make many distances equal, so the order among ties
        // is tested as well. The count of 100 exceeds the 60 candidates.
        positions.push_back(Vec3{random.Int(-2, 2), random.Int(-2, 2), random.Int(-2, 2)});
        candidates.push_back({number, positions.back()});
    }
    for (const std::size_t count : {1, 17, 100}) {
        EXPECT_EQ(FragmentBuilder(candidates, count, Axis::Up).GetFragments(),
                  Plain::Nearest(positions, count, Axis::Up));
    }
}

TEST(FragmentText, KeepsEmptySlotsAndRefusesBadIndices) {
    const Int3 size{4, 3, 1};
    // Five slots: spaces, a plus sign and a line end are accepted around numbers, and a blank slot
    // between separators stays as an empty fragment, so later fragments keep their numbers.
    const Fragments fragments = ParseFragmentText("3, +4 ,5;;10,11\r\n; ;", size);

    ASSERT_EQ(fragments.size(), 5u);
    EXPECT_THAT(fragments[0].cells, ElementsAre(3, 4, 5));
    // In a grid 4 wide, cells 10 and 11 are (2, 2, 0) and (3, 2, 0); the origin is their smallest
    // corner.
    EXPECT_EQ(fragments[2].origin, Int3(2, 2, 0));
    EXPECT_EQ(FormatFragmentText(fragments), "3,4,5;;10,11;;");
    // The grid has cells 0 to 11, so 12 is the first index out of range. The last entry does not
    // even fit an int.
    for (const char* bad : {"1,,2", "1,", "x", "1 2", "1.5", "+", "+-0", "  ", "12", "-1", "99999999999"}) {
        EXPECT_THROW(ParseFragmentText(bad, size), VoxError) << bad;
    }
    EXPECT_EQ(FragmentTextPath("Models/car.vox", 3), "Models/car_3.txt");
}

}  // namespace
}  // namespace Rubbleyard::Kelmora
