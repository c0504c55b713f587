/*
 * Sends models through the written file and its text description into a running VoxelObject, then
 * compares the mesh it shows with the drawn cells. A second test probes the limits of the format
 * from both sides.
 */
#include "game/voxel/VoxelObject.h"
#include "kit/VoxWriter.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

using namespace Palette;
using VoxWriter = WorldTest;

/// The box in the world around the faces of one colour.
Bounds ShownBounds(const Color& color) {
    std::vector<Vec3> corners;
    for (const MeshRenderer* renderer : FindComponents<MeshRenderer>()) {
        const Mesh& mesh = *renderer->mesh;
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            if (mesh.colors[i] == Color32::From(color))
                corners.push_back(renderer->GetTransform().PointToWorld(mesh.positions[i]));
        }
    }
    return Bounds::Around(corners);
}

TEST_F(VoxWriter, TheGameShowsEveryModelOfAFileWhereItWasDrawn) {
    const std::vector models{
        Model(0.5f).Dot({-3, 1, 2}, Red).Dot({4, -2, 7}, Green).Pivot({1, -0.5f, 0}).Mark("Top left", {-3, 1, 2}),
        Model().Dot({6, 5, -4}, Blue)};
    const ModelInfo info = ModelInfo::FromText(DescribeVox(models).ToText());
    auto& voxels = SceneObject::Create("Model", info.gridOrigin).Add<Kelmora::VoxelObject>();
    voxels.voxelData = std::make_shared<ByteStored>(WriteVox(models));
    voxels.objectScale = info.voxelSize;
    RunFrames(3);

    // Cell (-3, 1, 2) less the pivot (1, -0.5, 0) is (-4, 1.5, 2), halved by the cell size of 0.5.
    EXPECT_THAT(ShownBounds(Red).Center(), IsNear({-2, 0.75f, 1}));
    EXPECT_THAT(info.Mark("Top left"), IsNear({-2, 0.75f, 1}));
    EXPECT_THAT(ShownBounds(Green).Center(), IsNear({1.5f, -0.75f, 3.5f}));
    // The second model sets no pivot or size of its own, yet is placed by those of the first: (6 -
    // 1, 5 + 0.5, -4) halved.
    EXPECT_THAT(ShownBounds(Blue).Center(), IsNear({2.5f, 2.75f, -2}));
    // Cells are centred on their coordinates, so the bounds reach half a cell, 0.25 m, beyond the
    // outermost centres.
    EXPECT_THAT(info.bounds.min, IsNear({-2.25f, -1, -2.25f}));
    EXPECT_THAT(info.bounds.max, IsNear({2.75f, 3, 3.75f}));
}

TEST_F(VoxWriter, RefusesWhatTheFormatCannotHold) {
    // Gives each x its own colour, so the width of a box sets the number of colours.
    const Brush rainbow([](const Int3& cell, const Color&) { return Color::Hex(static_cast<std::uint32_t>(cell.x)); });
    const auto write = [](const Model& model) { return WriteVox({&model, 1}); };
    // The largest that fits: 255 colours and 256 cells along y. The next two lines go one over,
    // with 256 colours and then 257 cells.
    EXPECT_NO_THROW(write(Model().Box({1, 0, 0}, {255, 255, 0}, rainbow)));
    EXPECT_THROW(write(Model().Box({}, {255, 0, 0}, rainbow)), std::invalid_argument);
    EXPECT_THROW(write(Model().Box({}, {0, 256, 0}, Red)), std::invalid_argument);
    EXPECT_THROW(write(Model()), std::invalid_argument);
}

}  // namespace
}  // namespace Rubbleyard
