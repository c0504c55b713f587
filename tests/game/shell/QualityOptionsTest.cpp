/*
 * Checks how stored option numbers turn into display and quality settings when a scene starts.
 * StartSceneWith writes the numbers and then creates the loader, which reads them. Preferences
 * last for the whole test, so a later call builds on what the earlier ones stored, like the next
 * start of a game.
 */
#include "engine/render/Display.h"
#include "engine/render/Quality.h"
#include "engine/storage/Preferences.h"
#include "game/shell/quality/Load_Settings.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

class QualityOptionsTest : public WorldTest {
protected:
    Load_Settings& StartSceneWith(const std::map<std::string, int>& stored) {
        for (const auto& [key, value] : stored) Use<Preferences>().SetInt(key, value);
        Load_Settings& loader = SceneObject::Create("loader").Add<Load_Settings>();
        RunFrames();
        return loader;
    }

    Display& display = Use<Display>();
    Quality& quality = Use<Quality>();
};

TEST_F(QualityOptionsTest, ResolutionsAreSharesOfTheFirstRunsScreen) {
    display.SetWindowSize({1080, 2400});
    StartSceneWith({});
    // The shares must come from the stored 1080 by 2400 and not from this window.
    display.SetWindowSize({800, 600});
    // Choice 1 is 70% of both sides and choice 2 is 50%. Choice 3 takes 30% of the width but 40%
    // of the height: 324 by 960. Choice 4 is the full size.
    const std::pair<int, Int2> cases[]{{1, {756, 1680}}, {2, {540, 1200}}, {3, {324, 960}}, {4, {1080, 2400}}};
    for (const auto& [choice, size] : cases) {
        StartSceneWith({{"Resolution Quality", choice}});
        EXPECT_EQ(display.Resolution(), size) << choice;
    }
    // A negative stored width is not used, and the size of the present window takes its place.
    StartSceneWith({{"OriginalX", -5}});
    EXPECT_EQ(display.Resolution(), Int2(800, 600));
}

TEST_F(QualityOptionsTest, OddStoredValuesHaveTheirSetMeanings) {
    StartSceneWith({{"The First Run", 1}, {"HDR", 1}, {"Anti Aliasing", 3}, {"Quality Level", 1}});
    // The stored 3 is an exponent: two to the power of three gives 8 samples. Below, -1 gives
    // none.
    EXPECT_EQ(quality.Pipeline(2).sampleCount, 8);

    // The numbers are not plain switches: 2 turns HDR on, sets the sync interval to 1 and turns
    // fog off. Level 9 ends up as level 0.
    StartSceneWith({{"HDR", 2}, {"vSync", 2}, {"Fog Effect", 2}, {"Anti Aliasing", -1}, {"Quality Level", 9}});
    EXPECT_TRUE(quality.Pipeline(0).supportsHdr);
    EXPECT_EQ(display.verticalSyncInterval, 1);
    EXPECT_FALSE(quality.fog);
    EXPECT_EQ(quality.Pipeline(2).sampleCount, 0);
    EXPECT_EQ(quality.Level(), 0);
}

TEST_F(QualityOptionsTest, TheOverlaySettlesOnTheFrameTimeAndLeavesWithItsOption) {
    Load_Settings& loader = StartSceneWith({{"The First Run", 1}, {"Display FPS", 1}});
    // The shown value is smoothed, so it needs some time to reach the steady 20 ms, which is 1000
    // / 20 = 50 frames per second.
    RunSeconds(2);
    EXPECT_EQ(FindComponent<UiText>()->text, "20.0 ms (50 fps)");

    Use<Preferences>().SetInt("Display FPS", 0);
    // Applies the changed number to the running scene; the overlay is then gone within two frames.
    loader.Update_DisplayFPS();
    RunFrames(2);
    EXPECT_EQ(FindComponent<UiText>(), nullptr);
}

}  // namespace
}  // namespace Rubbleyard
