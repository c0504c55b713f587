/*
 * Checks the step-by-step build-up of a voxel scene through the loading screen that reports it,
 * and the pool that prepares copies of a character. The fixture wires a cover, a bar and a text
 * into the screen; a test then fills the loader's list, and Watch steps frames until the cover
 * hides, collecting each new text on the way.
 */
#include "game/sandbox/BuildEnvironmenScreen.h"
#include "game/sandbox/LoadVoxelSceneHelper.h"
#include "game/sandbox/VoxelCharacterHolding.h"
#include "game/voxel/VoxelTest.h"

namespace Rubbleyard::Kelmora {
namespace {

class SceneBuildUp : public VoxelTest {
protected:
    SceneBuildUp() {
        screen.loadObject = SceneObject::Create("Cover");
        screen.filledImage = screen.loadObject->AddChild("Bar").Add<UiImage>();
        screen.loadingText = screen.loadObject->AddChild("Text").Add<UiText>();
    }

    /// Runs until the screen closes, and gives the texts that it showed.
    std::vector<std::string> Watch() {
        // The empty first entry gives back() something to compare with, so a text is noted when it
        // changes and not on each frame.
        std::vector<std::string> texts{""};
        // The limit of 100 frames ends the loop for a screen that does not close, and the check
        // below then fails.
        for (int frame = 0; frame < 100 && screen.loadObject->IsShown(); ++frame) {
            RunFrames();
            if (screen.loadingText->text != texts.back()) texts.push_back(screen.loadingText->text);
        }
        EXPECT_FALSE(screen.loadObject->IsShown());
        return texts;
    }

    // Both components exist before the constructor body runs, because member initialisers come
    // first.
    BuildEnvironmenScreen& screen = SceneObject::Create("Screen").Add<BuildEnvironmenScreen>();
    LoadVoxelSceneHelper& loader = SceneObject::Create("Loader").Add<LoadVoxelSceneHelper>();
};

TEST_F(SceneBuildUp, BuildsEachObjectOnceAndInTurnAfterASecond) {
    for (int i = 0; i < 3; ++i) MakeBar().Object().SetParent(&loader.Object());
    loader.GetAllVoxel();
    loader.DisableAll();
    RunSeconds(0.9f);
    EXPECT_FALSE(FindComponent<MeshRenderer>());

    // Each of the three objects adds a third, so one text per object shows that they are built in
    // turn.
    EXPECT_THAT(Watch(), testing::ElementsAre("", "LOADING ..33.33%", "LOADING ..66.67%", "LOADING ..100%"));
    EXPECT_EQ(FindComponents<MeshRenderer>().size(), 3u);
}

TEST_F(SceneBuildUp, SkipsWhatCannotBeBuilt) {
    VoxelObject& good = MakeBar();
    VoxelObject& covered = MakeBar();
    covered.Object().SetParent(&SceneObject::Create("Hidden"));
    covered.Object().Parent()->Hide();
    // Five of these six entries cannot be built, yet four messages are expected: one of the five
    // passes without a word. The good one comes last, so it gets its mesh only if none of the
    // others stops the run.
    loader.voxelObjects = {Make("Corrupt", "junk", {}),
                           Make("No graph", VoxBytes::SolidModel(Int3(1)), {}),
                           Make("Empty", VoxBytes::Model(Int3(1), {}) + VoxBytes::Placing({0}), {""}),
                           covered,
                           nullptr,
                           good};
    for (const auto& voxels : loader.voxelObjects) {
        if (voxels) voxels->notBuildOnStart = true;
    }

    EXPECT_EQ(Watch().back(), "LOADING ..100%");
    EXPECT_EQ(log.Count("Skipped"), 4);
    EXPECT_TRUE(good.meshFiler->mesh);
}

TEST_F(SceneBuildUp, ThePoolHandsOutItsNewestCopyAndThenFreshOnes) {
    int made = 0;
    auto& pool = SceneObject::Create("Pool").Add<VoxelCharacterHolding>();
    pool.preObject = 2;
    // The counter names the copies in the order they are made. Two are prepared, so the calls give
    // "2", then "1", and then "3", which is made on demand.
    pool.Setup({"Copy", [&](SceneObject& root) { root.SetName(std::to_string(++made)); }});
    RunFrames(5);
    EXPECT_FALSE(FindObject("1"));

    for (const char* name : {"2", "1", "3"}) {
        const SceneObject& copy = pool.GetPreObject();
        EXPECT_EQ(copy.Name(), name);
        EXPECT_TRUE(copy.IsActive());
    }
}

}  // namespace
}  // namespace Rubbleyard::Kelmora
