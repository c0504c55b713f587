/*
 * Builds small vox files in memory from chunk helpers and checks what `ReadVoxFile` makes of them.
 * Chunks are joined as strings, `File` wraps them, and the reader either returns the placed models
 * or throws `VoxError`. The well-formed three-model file serves twice: for its own result, and as
 * raw material for truncation and random damage.
 */
#include <numeric>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/math/RandomGenerator.h"
#include "engine/vox/VoxFile.h"
#include "support/VoxBytes.h"

namespace Rubbleyard {
namespace {

using namespace VoxBytes;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Model 0 is never placed, and the unknown chunk must be skipped together with the zero SIZE
// nested in it. Transform 4 stands before transform 2 in the file although the group lists 2
// first, so file order and graph order give different results.
std::vector<std::uint8_t> ThreeModels() {
    return File(SolidModel({1, 1, 1}) + Chunk("ODD!", "skip", Chunk("SIZE", Ints({0, 0, 0}))) + SolidModel({2, 1, 1}) +
                SolidModel({3, 1, 1}) + TransformNode(0, 1) + Chunk("nGRP", Ints({1, 0, 2, 2, 4})) + ShapeNode(3, {1}) +
                TransformNode(4, 5) + ShapeNode(5, {2, 1}) + TransformNode(2, 3) + Palette({{1, 2, 3, 4}}));
}

TEST(VoxFile, DeliversModelsInTheOrderOfTheTransformsThatPlaceThem) {
    const VoxFile file = ReadVoxFile(ThreeModels());

    ASSERT_EQ(file.models.size(), 3u);
    // Transform 4 comes first and its shape lists models 2 and 1; transform 2 then adds model 1
    // again. The widths are therefore 3, 2, 2.
    EXPECT_EQ(file.models[0]->size, Int3(3, 1, 1));
    EXPECT_EQ(file.models[0]->voxels[2].Position(), Int3(2, 0, 0));
    EXPECT_EQ(file.models[0]->ColorOf(1), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(file.models[1]->size, Int3(2, 1, 1));
    // This compares pointers: a model placed twice is one shared object.
    EXPECT_EQ(file.models[1], file.models[2]);
}

TEST(VoxFile, NeedsASceneGraphButNoPalette) {
    EXPECT_TRUE(ReadVoxFile(File(SolidModel({1, 1, 1}))).models.empty());

    const VoxFile file = ReadVoxFile(File(SolidModel({1, 1, 1}) + Placing({0})));
    EXPECT_NE(file.models.at(0)->ColorOf(1), file.models.at(0)->ColorOf(2));
}

TEST(VoxFile, NamesWhatIsWrongWithABadFile) {
    const std::string size = Chunk("SIZE", Ints({1, 1, 1}));
    // The 1,999 transforms below share this shape of 2,000 models, which makes 3,998,000
    // placements out of a small file.
    std::string flood = SolidModel({1, 1, 1}) + ShapeNode(0, std::vector<int>(2000));
    for (int id = 1; id < 2000; ++id) flood += TransformNode(id, 0);

    // The counts are chosen to upset plain arithmetic: 0x7fffffff voxels of four bytes exceed 32
    // bits, and a content length of -12 leads back over the 12-byte chunk header to the same
    // chunk.
    const std::pair<std::string, std::string> cases[]{
        {Model({0, 1, 1}, {}), "size 0/1/1"},
        {Model({1, -1, 1}, {}), "size 1/-1/1"},
        {Model({1, 1, 257}, {}), "size 1/1/257"},
        {Chunk("XYZI", Ints({0})), "has no size"},
        {size + Chunk("XYZI", Ints({0x7fffffff, 0})), "beyond the end"},
        {size + Chunk("XYZI", Ints({-1, 0})), "beyond the end"},
        {Chunk("nSHP", Ints({1, 0, 0x10000000})), "beyond the end"},
        {"JUNK" + Ints({-12, 0}), "beyond the end"},
        {Chunk("RGBA", "short"), "ends too early"},
        {SolidModel({1, 1, 1}) + Placing({1}), "missing model 1"},
        {SolidModel({1, 1, 1}) + Placing({-1}), "missing model -1"},
        {flood, "places more than"},
    };
    for (const auto& badCase : cases) {
        EXPECT_THAT([&] { ReadVoxFile(File(badCase.first)); }, ThrowsMessage<VoxError>(HasSubstr(badCase.second)));
    }
}

TEST(VoxFile, RefusesAFileWhoseModelsDeclareMoreCellsThanItsBudget) {
    // The case with a single extra cell below holds only while the budget is a whole multiple of
    // 65,536 cells and gives from 1 to 256 layers.
    const int fullLayers = static_cast<int>(VoxFile::CellBudget / (256 * 256));
    const std::string atBudget = Model({256, 256, fullLayers}, {});
    EXPECT_EQ(ReadVoxFile(File(atBudget + Placing({0, 0}))).models.size(), 2u) << "a model placed twice is one grid";
    EXPECT_EQ(ReadVoxFile(File(atBudget + atBudget + Placing({1}))).models.size(), 1u) << "one never placed is none";

    // A small file that declares a thousand of the largest models, most of them empty.
    constexpr int Many = 1000;
    std::string many;
    for (int model = 0; model < Many; ++model) many += Model({256, 256, 256}, {VoxVoxel{}});
    std::vector<int> all(Many);
    std::iota(all.begin(), all.end(), 0);
    const std::string overBudget = fmt::format("more than {} cells", VoxFile::CellBudget);
    for (const std::string& chunks : {many + Placing(all), atBudget + Model({1, 1, 1}, {}) + Placing({0, 1})}) {
        EXPECT_THAT([&] { ReadVoxFile(File(chunks)); }, ThrowsMessage<VoxError>(HasSubstr(overBudget)));
    }
}

TEST(VoxFile, RefusesEveryTruncationAndSurvivesCorruption) {
    const std::vector<std::uint8_t> good = ThreeModels();
    for (auto end = good.begin(); end != good.end(); ++end) {
        EXPECT_THROW(ReadVoxFile(std::vector(good.begin(), end)), VoxError);
    }

    RandomGenerator random(1);
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::uint8_t> bytes = good;
        // The palette at the end is left alone, since a changed colour still makes a valid file.
        // The fixed seed makes a failing round repeatable.
        bytes[random.Index(bytes.size() - sizeof(VoxPalette))] = static_cast<std::uint8_t>(random.Bits());
        // An exception of any other type escapes and fails the test.
        try {
            for (const auto& model : ReadVoxFile(bytes).models) EXPECT_EQ(glm::clamp(model->size, 1, 256), model->size);
        } catch (const VoxError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Rubbleyard
