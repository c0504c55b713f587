/*
 * Follows the loading screen through the opening bar, overlapping scene requests and the presence
 * of an ad manager. Each of the three scenes is built by the same function and brings its own
 * Loading, as a real scene would, while the tests hold on to the first instance. The checks lie
 * shortly before and after the moment of a change, so they depend on the length of the simulated
 * waits.
 */
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "game/ads/AdManager.h"
#include "game/shell/Loading.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

/// These scenes bring no `AdManager`.
class LoadingTest : public WorldTest {
protected:
    LoadingTest() {
        const auto build = [this] {
            // Counts the scenes that were really built, which shows whether a request was dropped
            // before it loaded anything.
            ++scenesBuilt;
            SceneObject& root = SceneObject::Create("Loading");
            Loading& own = root.Add<Loading>();
            own.loader = root.AddChild("loader");
            own.loader->Hide();
            own.openLoadObject = root.AddChild("opening");
            own.filledImage = root.Add<UiImage>();
            own.loadingText = root.Add<UiText>();
        };
        scenes.SetScenes({{"0", build}, {"1", build}, {"2", build}});
        RunFrames();
        scenes.Load(0);
        loading = Loading::Instance();
    }

    SceneLoader& scenes = Use<SceneLoader>();
    Ref<Loading> loading;
    int scenesBuilt = 0;
};

TEST_F(LoadingTest, TheOpeningBarStopsWhereTheAdvertisementFindsIt) {
    // 125 frames of 20 ms are 2.5 seconds, in which the bar gets to 50%. It then holds there and
    // closes about one second after the call.
    RunFrames(125);
    loading->OnAOALoaded();
    RunSeconds(0.9f);
    EXPECT_EQ(loading->loadingText->text, "LOADING ..50%");
    EXPECT_TRUE(loading->openLoadObject->IsShown());
    RunSeconds(0.2f);
    EXPECT_FALSE(loading->openLoadObject->IsShown());
}

TEST_F(LoadingTest, TheNewestRequestWinsAndKeepsTheScreenUpUntilItEnds) {
    RunSeconds(7);
    loading->LoadScene(2);
    RunSeconds(0.5f);
    loading->LoadScene(1);
    RunSeconds(3);
    EXPECT_EQ(scenes.ActiveIndex(), 1);
    // Scenes 0 and 1 were built. Scene 2 was requested first, but the newer request came within
    // half a second and replaced it.
    EXPECT_EQ(scenesBuilt, 2);

    loading->ReloadScene();
    loading->LoadScene(3);
    RunSeconds(5.9f);
    EXPECT_TRUE(loading->loader->IsShown());
    RunSeconds(0.3f);
    EXPECT_FALSE(loading->loader->IsShown());
    // The reload adds one scene; index 3 has none and leaves a message in the log.
    EXPECT_EQ(scenesBuilt, 3);
    EXPECT_EQ(log.Count("no scene with build index 3"), 1);
    // Three scenes each created a Loading, and the first one alone is left.
    EXPECT_EQ(FindComponents<Loading>(), std::vector{loading.Get()});
    EXPECT_FALSE(loading->openLoadObject->IsShown());
}

TEST_F(LoadingTest, AnAdManagerWithoutMediationsHoldsNoLoadUp) {
    // Made persistent so that it is still there after the scene change, while the load is being
    // waited for.
    SceneObject::Create("ads").Add<AdManager>().Object().MakePersistent();
    loading->LoadScene(1);
    RunSeconds(6.3f);
    EXPECT_EQ(scenes.ActiveIndex(), 1);
    EXPECT_FALSE(loading->loader->IsShown());
}

}  // namespace
}  // namespace Rubbleyard
