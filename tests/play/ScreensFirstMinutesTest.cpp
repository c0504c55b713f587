#include "engine/input/DesktopTouch.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiDropdown.h"
#include "game/core/SettingPopup.h"
#include "game/player/HealthManager.h"
#include "game/sandbox/SpawnObjectManager.h"
#include "game/shell/quality/QualityOptions.h"
#include "play/ScreensTest.h"
#include "services/local/LocalSdks.h"

namespace Rubbleyard {
namespace {

/// What a new player meets first, in the window sizes that a desktop offers.
class FirstMinutes : public Screens {
protected:
    /// Presses a key for as long as a quick player would.
    void Type(Key key) {
        Use<DesktopTouch>().KeyDown(key);
        RunFrames(3);
        Use<DesktopTouch>().KeyUp(key);
        RunFrames(3);
    }
};

float Pitch() {
    return glm::degrees(std::asin(-Camera::Main()->GetTransform().Forward().y));
}

TEST_P(FirstMinutes, TheGuideTakesKeysAndHidesNothing) {
    Start(WithAds({.scene = Scenes::Home,
                   .preferences = {{std::string(QualityOptions::DisplayFps), 1}, {"The First Run", 1}},
                   .files = {{std::string(RemoteConfigFile), R"({"in_game_ads_enabled": true})"}}}));
    // A desktop player, who has moved the mouse and so sees the keys' badges.
    Use<DesktopTouch>().MouseMove({1, 1});
    Press("Town");
    Arrive(Scenes::Town);
    WaitUntil([] { return IsVisible("Banner ad"); }, 4);
    Wait(0.3f);
    Look("guide-0");
    ASSERT_TRUE(ShowsText("fps"));

    // Tab holds the Spawn button, and the guide lets it through as it does a finger.
    Type(Key::Tab);
    Wait(0.3f);
    EXPECT_TRUE(IsVisible("CloseSpawnPanel"));
    for (int step = 1; CanTap("GuideTarget"); ++step) {
        LookAtLabels(fmt::format("guide-{}", step));
        Tap("GuideTarget");
        Wait(0.3f);
    }
    Wait(0.7f);
    LookAtLabels("drag-tutorial");
}

TEST_P(FirstMinutes, TheLanguageListAndThePictureOptionsComeBackToTheSettings) {
    Start(Sized({.scene = Scenes::Home, .preferences = {{std::string(SpawnObjectManager::GuideKey), 1}}}));
    Press("Settings");
    Press("Language");
    LookAtLabels("language-open");
    Type(Key::Escape);
    EXPECT_FALSE(IsVisible("Popup/English"));
    EXPECT_TRUE(CanTap("Modals/Close")) << "Escape closed the list and the window with it";

    // One tap on Done, with the list open, leaves the window.
    Press("Language");
    Tap("Modals/Close");
    WaitUntil([] { return !IsVisible("Modals/Backdrop"); }, 2);

    Press("Settings");
    Press("Modals/Picture");
    WaitFor("Resolution");
    Look("picture-options");
    Pick("Quality", "High");
    Press("PictureOptions/Close");
    WaitFor("Modals/Sound");
    Look("settings-after-picture-options");
    EXPECT_TRUE(FindComponent<SettingPopup>()->grapphicLevelButtons[2]->isOn);
    CloseWindow();
    EXPECT_TRUE(CanTap("Town"));
}

TEST_P(FirstMinutes, ARespawnLooksStraightAhead) {
    StartPlaying(Sized({.scene = Scenes::ProvingGround}));
    // Laying mines at one's feet looks down at them.
    TreadOnMinesUntilDead();
    ASSERT_GT(Pitch(), 20);
    Tap("Respawn");
    WaitFor("Spawn", 2);
    Look("respawned");
    EXPECT_NEAR(Pitch(), 0, 1);
}

INSTANTIATE_TEST_SUITE_P(DesktopWindows, FirstMinutes,
                         testing::Values(Int2(1280, 720), Int2(1024, 768), Int2(1920, 1080)), SizeName);

}  // namespace
}  // namespace Rubbleyard
