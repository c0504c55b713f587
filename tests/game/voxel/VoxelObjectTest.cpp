/*
 * Builds voxel objects from model bytes and fragment texts held in memory, then checks the meshes,
 * physics bodies, callbacks and log lines that result. An object starts building through
 * StartDrawVoxel or, failing that, once frames run, and the work may spread over several frames,
 * so most checks follow Settle. Hit then damages a built grid and the next Settle lets the mesh
 * catch up. Cells are one unit long unless objectScale says otherwise, so expected positions and
 * sizes can be read straight from cell counts.
 */
#include "engine/physics/Collider.h"
#include "game/voxel/ByteController.h"
#include "game/voxel/VoxelCollider.h"
#include "game/voxel/VoxelTest.h"

namespace Rubbleyard::Kelmora {
namespace {

using namespace VoxBytes;
using BuildState = VoxelObject::BuildState;
using VoxelBuild = VoxelTest;

// Three placements use two models, the second one twice. One fragment text covers the ten-cell
// model, so the other two placements each log a missing fragment file.
TEST_F(VoxelBuild, FurtherModelsBecomeSiblingsThatComeLooseTogether) {
    VoxelObject& tower =
        Make("Tower", SolidModel({10, 1, 1}) + SolidModel({1, 1, 1}) + Placing({0, 1, 1}), {"0,1,2,3,4,5,6;7;8,9"});
    tower.isBuilding = tower.startWithPhysics = tower.destroyDestructionPercentage = tower.addVoxelCollider = true;
    tower.objectScale = 0.5f;
    tower.Object().SetLayer(4);
    int completions = 0;
    tower.StartDrawVoxel([&] { ++completions; });
    Settle();

    const auto& third = FindObject("Tower submodel 3")->Require<VoxelObject>();
    // One callback serves the whole tower, not one for each of its three models.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(third.meshFiler->Object().Name(), "VoxelModel 2");
    EXPECT_EQ(third.meshFiler->Object().GetLayer(), 4);
    EXPECT_THAT(third.meshFiler->WorldBounds().Size(), IsNear(Vec3(0.5f)));
    EXPECT_EQ(log.Count("No Fragment File found"), 2);

    // Cell 0 belongs to the seven-cell fragment. Losing it leaves 3 of 10 cells, hence 0.3, and
    // the tower still holds. The rebuild calls the completion callback again.
    Hit(tower, 0);
    Settle();
    EXPECT_FLOAT_EQ(tower.destructionPercentage, 0.3f);
    EXPECT_TRUE(tower.ObjectPhysicsBody->IsKinematic());
    EXPECT_EQ(completions, 2);

    // Cell 7 is a fragment by itself, so two cells remain. That releases the tower and its sibling
    // together.
    Hit(tower, 7);
    RunFrames();
    EXPECT_TRUE(tower.ObjectPhysicsBody->IsDynamic());
    EXPECT_TRUE(third.ObjectPhysicsBody->IsDynamic());
    EXPECT_TRUE(third.meshFiler->Require<MeshCollider>().IsConvex());
}

TEST_F(VoxelBuild, ThePivotIsPlacedOnce) {
    const std::pair<PivotType, Vec3> cases[]{
        {PivotType::Standard, {4, 0.5f, 0.5f}}, {PivotType::Center, {0, 0, 0}}, {PivotType::Min, {5, 0.5f, -0.5f}}};
    for (const auto& [pivot, center] : cases) {
        VoxelObject& bar = MakeBar();
        bar.pivotType = pivot;
        Settle();
        EXPECT_THAT(bar.meshFiler->WorldBounds().Center(), IsNear(center));

        // Cells 0 and 1 go, which moves the centre of the rest from 5 to 6 along the bar. Placing
        // the pivot anew would cancel this shift for Center.
        Hit(bar, 0, 2);
        Settle();
        EXPECT_THAT(bar.meshFiler->WorldBounds().Center(), IsNear(center + Axis::Right));
    }
}

TEST_F(VoxelBuild, AMeshOnlyObjectHasNoPhysics) {
    VoxelObject& bar = MakeBar();
    // Physics and voxel colliders are both requested here, so the test shows that meshOnly
    // overrides them.
    bar.meshOnly = bar.startWithPhysics = bar.addVoxelCollider = true;
    Settle();

    EXPECT_TRUE(bar.meshFiler->mesh);
    EXPECT_FALSE(bar.Object().GetInTree<Collider>() || bar.Object().GetInTree<VoxelCollider>() ||
                 bar.ObjectPhysicsBody);
}

TEST_F(VoxelBuild, CopiesShareTheirMeshUntilOneIsHit) {
    VoxelObject& first = MakeBar();
    VoxelObject& second = MakeBar();
    // Sharing the data, not merely equal bytes, is what sets up the common mesh.
    second.voxelData = first.voxelData;
    Settle();
    const MeshPtr whole = first.meshFiler->mesh;
    EXPECT_EQ(second.meshFiler->mesh, whole);

    Hit(first, 3);
    Settle();
    EXPECT_NE(first.meshFiler->mesh, whole);
    EXPECT_EQ(second.meshFiler->mesh, whole);
    EXPECT_EQ(Cells(second), "##########");
}

TEST_F(VoxelBuild, OnDemandTheByteCacheComesBeforeThePackage) {
    SceneObject::Create("Bytes").Add<ByteController>().keyValuePairs["a.vox"] =
        File(SolidModel({2, 2, 2}) + SolidModel({3, 1, 1}) + Placing({0, 1}));
    auto& cached = SceneObject::Create("Cached").Add<VoxelObject>();
    auto& atStart = SceneObject::Create("At start").Add<VoxelObject>();
    cached.path = atStart.path = "a.vox";
    cached.notBuildOnStart = true;
    cached.buildEntire = false;
    cached.buildModel = 1;
    Settle();
    EXPECT_EQ(cached.State(), BuildState::NotStarted);
    EXPECT_EQ(log.Count("File with path a.vox not found! \n Checked path: a.vox"), 1);

    // No frame runs before the checks: an on-demand build from cached bytes is done on return.
    // Model 1 has 3 cells, against 8 in model 0.
    cached.StartDrawVoxel({});
    EXPECT_EQ(cached.GetVoxelCount(), 3);
    EXPECT_TRUE(cached.Object().FindChild("VoxelModel 1"));
}

TEST_F(VoxelBuild, BadDataGivesOneLineAndBuildsNothing) {
    const std::string cube = SolidModel({2, 2, 2}) + Placing({0});
    const std::tuple<std::string, std::vector<std::string>, std::string> cases[]{
        {Model({0, 1, 1}, {}), {}, "size 0/1/1"},
        {Model({1, 1, 1}, {{5, 0, 0}}) + Placing({0}), {"0"}, "Error sorting Voxel Array!"},
        {cube, {"0,x"}, "not a number"},
        {cube, {"8"}, "outside the grid"},
        {cube, {}, "no fragment text"},
        {Model(Int3(256), {}) + Placing({0}), {""}, "more than 4194304 cells"},
        {Model({1, 1, 1}, {}) + Placing(std::vector<int>(5000)), {""}, "too much"},
    };
    for (const auto& [chunks, texts, reason] : cases) {
        const LogCapture lines;
        VoxelObject& voxels = Make("Broken", chunks, texts);
        // The later Settle also reaches the object's own start, which must not log the failure a
        // second time. Neither may the destruction call that follows.
        voxels.StartDrawVoxel([] { ADD_FAILURE(); });
        Settle();
        voxels.AddDestruction(5, {}, {}, 5);

        EXPECT_EQ(voxels.State(), BuildState::Failed);
        EXPECT_TRUE(voxels.Object().Children().empty());
        ASSERT_EQ(lines.Lines().size(), 1u);
        EXPECT_THAT(lines.Lines()[0].text, testing::AllOf(testing::HasSubstr(reason), testing::HasSubstr("Broken")));
    }
}

TEST_F(VoxelBuild, AHitDuringTheFirstBuildShowsTheNewestGrid) {
    VoxelObject& bar = MakeBar();
    bar.delayRecalculation = false;
    int completions = 0;
    bar.StartDrawVoxel([&] { ++completions; });
    // The hit lands before the first build has settled. Both end in one completion, with 10 - 4 =
    // 6 cells showing.
    Hit(bar, 0, 4);
    Settle();

    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(bar.meshFiler->mesh->bounds.Size().x, 6);
}

}  // namespace
}  // namespace Rubbleyard::Kelmora
