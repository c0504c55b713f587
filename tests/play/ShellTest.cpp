/*
 * Drives the whole game from its opening to its maps and back, and checks what must hold across
 * scenes: settings, sound, picture, layout and the number of live objects. The tests act through
 * the controls a player sees, using the helpers of Shell, and then read the engine's services to
 * learn whether the action took effect. Much of the order matters, because settings take effect
 * when their window closes and a scene must have arrived before its controls can be tapped. Refs
 * taken before a scene change serve to tell whether the old objects are gone.
 */
#include "play/ShellTest.h"

#include "content/audio/CommonSounds.h"
#include "content/ui/Theme.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/DesktopTouch.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Quality.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "game/core/EventData.h"
#include "game/core/Setting.h"
#include "game/player/HealthManager.h"
#include "game/sandbox/SpawnObjectManager.h"
#include "game/shell/Loading.h"
#include "game/weapons/GunController.h"

namespace Rubbleyard {
namespace {

// Starts a run in which the spawn guide counts as seen, so that it doesn't stand in the way on a
// map.
const PreferenceTable GuideSeen{{std::string(SpawnObjectManager::GuideKey), 1}};

/// The share of the pixels that differ visibly.
float Difference(const ScreenPicture& a, const ScreenPicture& b) {
    // Both pictures must have the same size, as one index serves for both, and they must not be
    // empty, as the count is divided by the number of pixels.
    int differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 p = a.pixels[i];
        const Color32 q = b.pixels[i];
        // Adds 1 when the three channels together differ by more than 9. A change of 3 in each
        // channel sums to 9 and is ignored, while 4, 3 and 3 make 10 and count.
        differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 9;
    }
    return static_cast<float>(differing) / static_cast<float>(a.pixels.size());
}

/// The loudest sample of the next `seconds` that the loopback output plays.
float Listen(float seconds) {
    float loudest = 0;
    for (const float sample : Use<AudioMixer>().Listen(seconds)) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

TEST_F(Shell, AFirstLaunchLeadsThroughBothMaps) {
    Start();
    Wait(2);
    EXPECT_TRUE(ShowsText("LOADING ..40%"));
    Screenshot("shell-opening");
    Arrive(Scenes::Home);
    Screenshot("shell-home");
    EXPECT_EQ(Use<AudioMixer>().TimesPlayed(CommonSounds::HomeMusic), 1);

    Tap("Town");
    Wait(3);
    Screenshot("shell-loading");
    Arrive(Scenes::Town);
    EXPECT_TRUE(SpawnObjectManager::Instance()->guideObject->IsShown());
    for (; CanTap("GuideTarget"); Wait(0.3f)) Tap("GuideTarget");

    // The Ref tests false once its object is destroyed. It therefore shows that No left the scene
    // alone and that Yes really loaded it anew, which the scene's index can't tell, being the same
    // in both cases.
    const Ref<Setting> firstVisit = Setting::Instance();
    Press("Reload");
    WaitFor("No");
    Screenshot("shell-dialog");
    Tap("No");
    Wait(1.5f);
    EXPECT_TRUE(firstVisit);
    Confirm("Reload");
    Arrive(Scenes::Town);
    EXPECT_FALSE(firstVisit);

    Confirm("Home");
    Arrive(Scenes::Home);
    Tap("Proving ground");
    Arrive(Scenes::ProvingGround);
    WaitFor("Spawn");
    // Loading a scene looks for its managers only where it has them.
    EXPECT_EQ(log.Count("[SingletonComponent]"), 0);
}

TEST_F(Shell, ADeadPlayerRespawnsOrQuits) {
    StartPlaying({.scene = Scenes::ProvingGround});
    // Held across the death, so the check after Respawn also needs the same HealthManager to live
    // on.
    const Ref<HealthManager> health = FindComponent<HealthManager>();
    TreadOnMinesUntilDead();
    Screenshot("shell-death");
    EXPECT_FALSE(CanTap("Spawn"));
    Tap("Respawn");
    WaitUntil([&] { return health->currentHealth() == health->maxHealth && CanTap("Spawn"); }, 1);

    // The second death takes the other way out, through Quit.
    TreadOnMinesUntilDead();
    Tap("Quit");
    Arrive(Scenes::Home);
    EXPECT_TRUE(CanTap("Town"));
}

TEST_F(Shell, OnADesktopOneWalksLooksAndFiresAtOnce) {
    StartPlaying({.scene = Scenes::ProvingGround});
    // The cast to a reference throws if the player doesn't hold a gun from the start.
    auto& gun = dynamic_cast<GunController&>(*HeldWeapon());
    const Vec3 start = Feet();
    DesktopTouch& desktop = Use<DesktopTouch>();
    // Walking, firing and looking overlap on purpose, to show that none of them blocks another.
    desktop.KeyDown(Key::W);
    desktop.KeyDown(Key::F);
    RunFrames(3);
    desktop.MouseDown(MouseButton::Left, {700, 500});
    // Moves 8 pixels a frame for 25 frames, up to x = 892.
    for (float x = 700; x < 900; x += 8) {
        desktop.MouseMove({x, 500});
        RunFrames();
    }
    Screenshot("shell-desktop");
    EXPECT_GT(Distance(Feet(), start), 1);
    EXPECT_GT(YawOf(Camera::Main()->GetTransform().Forward()), 10);
    EXPECT_LT(gun.currentArmor, gun.maxArmor);
}

TEST_F(Shell, TheHomeMenuLeadsToTheBladeDemoAndBack) {
    Start({.scene = Scenes::Home});
    // The home menu shows the entries of one tab at a time, so each tab must hide those of the
    // other.
    EXPECT_FALSE(IsVisible("Blade demo"));
    Press("Demos");
    EXPECT_FALSE(IsVisible("Town"));
    Press("Blade demo");
    Arrive(Scenes::BladeDemo);
    Press("Hit");
    Press("Home");
    Arrive(Scenes::Home);
}

TEST_F(Shell, TheHomeMenuPlaysMusicWhileTheSettingAllowsIt) {
    Start({.scene = Scenes::Home});
    ASSERT_TRUE(Use<AudioMixer>().Connect(AudioOutput::Loopback));
    // Runs one frame and then plays just that frame's length of sound, so that the game and the
    // mixer advance together.
    const auto hear = [this](float seconds) {
        float loudest = 0;
        for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
            RunFrames();
            loudest = std::max(loudest, Listen(1.0f / FramesPerSecond));
        }
        return loudest;
    };
    // The lower bound proves that the music is heard, and the upper one that it stays below full
    // scale.
    EXPECT_THAT(hear(1), testing::AllOf(testing::Gt(0.05f), testing::Lt(0.95f)));

    // The settings are applied when their window closes.
    const auto flipMusic = [this] {
        Press("Settings");
        Press("Music");
        Press("Close");
    };
    flipMusic();
    // This second is thrown away, so that sound still dying down isn't measured as music.
    hear(1);
    EXPECT_LT(hear(1), 1e-4f);
    flipMusic();
    EXPECT_GT(hear(1), 0.05f);
}

TEST_F(Shell, EverySettingIsKeptAndInForceAfterARestart) {
    Start({.scene = Scenes::Home});
    Press("Settings");
    for (const char* control : {"Low", "Sound", "Music", "Soft shadows", "Invert X", "Invert Y"}) Press(control);
    Drag("Sensitivity", Spot::OnScreen(1, 0.5f));
    Screenshot("shell-settings");
    Tap("Modals/Picture");
    for (const char* toggle :
         {"Post effects", "Bloom", "HDR", "Fog", "Vertical sync", "Frame time", "Dynamic resolution"}) {
        Press(toggle);
    }
    // High replaces the Low pressed in the settings window, hence the level 2 expected below.
    Pick("Quality", "High");
    Pick("Resolution", "Lowest");
    Pick("Anti-aliasing", "2x");
    CloseWindow();

    // Used three times: right after the change, after a restart, and on a map, whose scene must
    // take on the settings as well.
    const auto expectInForce = [] {
        EXPECT_EQ(Setting::Instance()->currentSetting,
                  (Setting::SettingData{false, false, "en", 2, false, true, true, true, 15}));
        EXPECT_EQ(Use<AudioMixer>().Volume("sfx"), AudioMixer::SilentDecibels);
        EXPECT_EQ(Use<AudioMixer>().Volume("music"), AudioMixer::SilentDecibels);
        const Quality& quality = Use<Quality>();
        EXPECT_EQ(quality.Level(), 2);
        EXPECT_EQ(quality.ActivePipeline().sampleCount, 2);
        EXPECT_TRUE(quality.fog && quality.ActivePipeline().supportsHdr && PostVolume::ActiveBloom());
        EXPECT_TRUE(Camera::Main()->postProcessing && Camera::Main()->allowDynamicResolution);
        EXPECT_EQ(Use<Display>().RenderSize(), Int2(384, 288));
        EXPECT_EQ(Use<Display>().verticalSyncInterval, 1);
        EXPECT_TRUE(ShowsText("fps)"));
    };
    expectInForce();
    Restart();
    RunFrames();
    expectInForce();
    OpenPictureOptions();
    EXPECT_EQ(TextOf("Resolution"), "Lowest");
    Screenshot("shell-picture-options");
    CloseWindow();
    Tap("Proving ground");
    Arrive(Scenes::ProvingGround);
    expectInForce();
}

TEST_F(Shell, ResetRestoresTheDefaultsAndTheirLevelOutlastsARestart) {
    // Starts muted and at level 2, so that Reset has something to undo.
    Start({.scene = Scenes::Home, .preferences = {{"SETTING", R"({"soundOn":false,"graphicLevel":2})"}}});
    Press("Settings");
    Press("Reset");
    EXPECT_EQ(Use<AudioMixer>().Volume("sfx"), AudioMixer::SilentDecibels) << "until the window closes";
    CloseWindow();
    EXPECT_EQ(Use<AudioMixer>().Volume("sfx"), 0);
    Restart();
    // Compares with a fresh SettingData, so the test still holds if the default level changes.
    EXPECT_EQ(Use<Quality>().Level(), Setting::SettingData().graphicLevel);

    Press("Settings");
    Press("Soft shadows");
    CloseWindow();
    EXPECT_TRUE(Use<Quality>().ActivePipeline().softShadows);
}

TEST_F(Shell, ThePictureStaysSharpInAWindowThatGrows) {
    Start({.scene = Scenes::Home, .windowSize = {640, 360}});
    Use<Display>().SetWindowSize({1920, 1080});
    // The picture's size is read after a frame has run in the new window.
    RunFrames();
    EXPECT_EQ(Use<Display>().RenderSize(), Int2(1920, 1080));
}

TEST_F(Shell, EachPictureOptionChangesThePicture) {
    Start({.scene = Scenes::Home, .windowSize = {640, 360}});
    Time::SetScale(0);  // Stills the camera and the clouds.
    RunFrames(10);
    ScreenPicture before = Screenshot("shell-option-none");
    // Changes one option and returns how much of the picture changed. The new picture replaces
    // `before`, so each option is judged against the one preceding it and the changes pile up. An
    // empty entry means a toggle, any other a choice from a list.
    const auto changeBy = [&](const std::string& option, const std::string& entry = "") {
        OpenPictureOptions();
        entry.empty() ? Tap(option) : Pick(option, entry);
        CloseWindow();
        const ScreenPicture previous = std::exchange(before, Screenshot("shell-option-" + option));
        return Difference(previous, before);
    };
    // Serves as the control: this option must not alter a pixel, so anything still moving in the
    // scene would show up here.
    EXPECT_EQ(changeBy("Vertical sync"), 0);
    const std::pair<const char*, const char*> options[]{
        {"Post effects", ""},    {"HDR", ""}, {"Bloom", ""},          {"Quality", "Low"},
        {"Anti-aliasing", "4x"}, {"Fog", ""}, {"Resolution", "Half"}, {"Frame time", ""}};
    // In a picture of 640 by 360, more than 1152 of the 230400 pixels must differ.
    for (const auto& [option, entry] : options) EXPECT_GT(changeBy(option, entry), 0.005f) << option;
}

TEST_F(Shell, MenusFitEveryShapeOfScreenAndKeepClearOfTheBanner) {
    const auto expectUsable = [] {
        const UiFrame screen = Canvas::ScreenFrame();
        for (const SceneObject* control : ReachableControls()) {
            const UiFrame frame = FrameOf(*control);
            const Vec2 center = screen.ToLocal(frame.center);
            // The space left between the control and the screen's edge, with the origin at the
            // middle. On a screen 1000 wide, a control 200 wide has 50 left when centred at 350,
            // and -50 when centred at 450.
            const Vec2 room = (screen.size - frame.size) / 2.0f - glm::abs(center);
            const bool underBanner = std::abs(center.x) - frame.size.x / 2 < Theme::BannerSize.x / 2 &&
                                     center.y + frame.size.y / 2 > screen.size.y / 2 - Theme::BannerSize.y;
            EXPECT_TRUE(room.x >= 0 && room.y >= 0 && !underBanner) << PathOf(*control);
            EXPECT_GE(std::min(frame.size.x, frame.size.y), 0.09f * Canvas::Height) << PathOf(*control);
        }
    };
    // One shape is 4:3 and the other 21:9.
    for (const Int2& size : {Int2(800, 600), Int2(1260, 540)}) {
        Start({.scene = Scenes::Home, .windowSize = size});
        expectUsable();
        Screenshot(fmt::format("shell-home-{}x{}", size.x, size.y));
        Press("Settings");
        WaitFor("Modals/Close");
        expectUsable();
        Tap("Modals/Picture");
        WaitFor("Resolution");
        expectUsable();
    }
}

TEST_F(Shell, TwentySceneChangesLeaveNothingBehind) {
    // Counts whatever would grow if a scene left objects, listeners, bodies or canvases behind.
    const auto census = [] {
        return std::tuple(World::Current().ObjectCount(), EventBus::ListenerCount(), ObjectBus::ListenerCount(),
                          FindComponents<RigidBody>().size(), Use<UiSystem>().Canvases().size());
    };
    const auto visitMap = [&] {
        Tap("Proving ground");
        Arrive(Scenes::ProvingGround);
        const auto inMap = census();
        Confirm("Home");
        Arrive(Scenes::Home);
        return std::pair(inMap, census());
    };
    Start({.scene = Scenes::Home, .preferences = GuideSeen});
    // The first visit sets the measure, both inside the map and back home. Seven visits make 21
    // changes, and something left behind by each would show from the second one on.
    const auto first = visitMap();
    // Each visit is three changes, since the way home leads through the splash.
    for (int visit = 1; visit < 7; ++visit) EXPECT_EQ(visitMap(), first);
}

}  // namespace
}  // namespace Rubbleyard
