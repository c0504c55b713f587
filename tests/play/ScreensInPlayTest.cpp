/*
 * Plays through the sandbox by taps, holds and stick pushes, and stops to picture one state after
 * another. The steps of a test build on each other: the town test throws one weapon before it
 * takes up the next, and a vehicle must be left before the player can walk on. Waits between a tap
 * and its picture give the screen time to settle. The parameterised tests get their window sizes
 * from the instantiation of Screens in ScreensTest.cpp, while the last test runs once, without a
 * size.
 */
#include "game/player/HealthManager.h"
#include "game/sandbox/SpawnObjectManager.h"
#include "game/sandbox/SpawnPanel.h"
#include "play/ScreensTest.h"
#include "services/local/LocalSdks.h"

namespace Rubbleyard {
namespace {

// Looks among the root objects for that exact name. The check for none comes first because the
// minimum of an empty range is undefined.
SceneObject& Nearest(std::string_view name) {
    std::vector<SceneObject*> named;
    std::ranges::copy_if(RootObjects(), std::back_inserter(named), [&](auto* root) { return root->Name() == name; });
    if (named.empty()) throw std::runtime_error("there is no " + std::string(name));
    return *std::ranges::min(
        named, {}, [](auto* root) { return Distance(root->GetTransform().Position(), PlayerDriver::Feet()); });
}

/// Walks up to a vehicle and gets in.
void Board(PlayerDriver& player, const SceneObject& vehicle) {
    player.WalkTo(vehicle.GetTransform().Position(), 7);
    player.Select(vehicle);
    player.WaitFor("Throttle");
    player.Wait(0.6f);
}

// Lays one mine at a time and walks onto it, since a single blast need not kill. The walk ends
// when the mine is gone or the player is dead. Ten mines are the limit, so a player who can't be
// hurt fails at the wait for Respawn and doesn't loop forever.
void DieOnMines(PlayerDriver& player) {
    const Ref<HealthManager> health = FindComponent<HealthManager>();
    for (int mines = 0; health->isAlive() && mines < 10; ++mines) {
        const Ref<SceneObject> mine = player.Spawn("Land mine", player.Ahead(2));
        player.Wait(1.5f);
        player.PushStick({0, 1});
        player.WaitUntil([&] { return !mine || !health->isAlive(); }, 3);
        player.ReleaseStick();
    }
    player.WaitFor("Respawn", 1);
}

TEST_P(Screens, TheTownAndEveryPanelOfIt) {
    Start(Sized({}));
    Wait(2);
    Look("opening");
    Arrive(Scenes::Home);
    Tap("Town");
    Wait(3);
    Look("loading");
    Arrive(Scenes::Town);
    for (int step = 0; CanTap("GuideTarget"); ++step) {
        Wait(0.3f);
        LookAtLabels(fmt::format("guide-{}", step));
        Tap("GuideTarget");
    }
    Wait(1);
    LookAtLabels("drag-tutorial");
    // The tutorial must be gone before Look, which also checks the controls.
    WaitUntil([] { return !IsVisible("DragTutorial"); });
    Look("town-on-foot");

    Tap("Spawn");
    for (const Ref<UISelectedButtton>& tab : SpawnObjectManager::Instance()->panel->categoriesButtons) {
        Tap(tab->Object());
        Look("drawer-" + tab->Object().Name());
    }
    Tap("CloseSpawnPanel");

    // Aside from the prop that the guide placed ahead, and each weapon in a place of its own, as thrown ones lie about.
    const Ref rifle = Spawn("Rifle", Ahead(3, -2));
    Wait(1);
    Select(*rifle);
    Look("action-menu");
    Tap("PickUp");
    Wait(0.5f);
    Look("holding-rifle");
    Tap("Scope");
    Wait(0.6f);
    Look("scoped-rifle");
    Tap("Throw");
    // The step is added before use, so the four weapons land at -0.2, 0.6, 1.4 and 2.2 to the
    // side.
    float side = -1;
    for (const std::string weapon : {"Pistol", "Light saber", "Grenade", "Rocket launcher"}) {
        Equip(weapon, Ahead(2.5f, side += 0.8f));
        Wait(0.5f);
        Look("holding-" + weapon);
        Tap("Throw");
        Wait(0.5f);
    }
    Equip("Sniper rifle", Ahead(2.5f, 2));
    Tap("Scope");
    Wait(0.6f);
    Look("scoped-sniper-rifle");
    Tap("Throw");

    Tap("Fly");
    Hold("Up", 1);
    Look("flying");
    Tap("Fly");
    Wait(3);

    // The dialog is answered with No, as the rest of the test goes on in the same town.
    Press("Reload");
    WaitFor("No");
    Look("dialog");
    Tap("No");
    Wait(1.5f);

    // Beside where the sniper rifle was thrown.
    Possess(SpawnCharacter("Officer", Ahead(3.5f, 2)));
    Look("possessed");
    Equip("Rifle", Ahead(2));
    Look("possessed-armed");
    Tap("Exit");
    Wait(1);

    Board(*this, Nearest("Tank"));
    Look("tank");
    Hold("Throttle", 1);
    Tap("Shoot");
    Wait(0.3f);
    Look("tank-firing");
}

TEST_P(Screens, TheProvingGroundItsCarAndDeath) {
    StartPlaying(Sized({.scene = Scenes::ProvingGround}));
    Wait(1);
    Look("proving-ground");
    Board(*this, Nearest("Taxi"));
    Look("car");
    Hold("Throttle", 1.5f);
    Look("car-moving");
    Tap("Exit");
    Wait(1);

    // The taxi has to be left first, because the mines are reached on foot.
    DieOnMines(*this);
    Look("death");
    Tap("Respawn");
    WaitFor("Spawn", 2);
}

TEST_P(Screens, TheAdvertisementsInPlay) {
    StartPlaying(WithAds({.scene = Scenes::ProvingGround,
                          .files = {{std::string(RemoteConfigFile),
                                     R"({"in_game_ads_enabled": true, "show_interstitial_ads_interval": "1"})"}}}));
    WaitUntil([] { return IsVisible("Banner ad"); }, 4);
    Look("banner-in-play");
    Wait(17);
    Tap("Fight");
    LookAtLabels("ad-notice");
    WaitUntil([] { return IsVisible("Interstitial ad"); });
    Look("interstitial-ad");
    Tap("Close ad");

    // Without the remote configuration's pace, which would bring another interstitial soon.
    StartPlaying(WithAds({.scene = Scenes::ProvingGround}));
    TapRewardStand();
    Wait(3.2f);
    Look("reward-ad");
    Tap("Close ad");
    WaitFor("Spawn", 2);
}

using Motion = PlayTest;

// Pictures a few frames apart, in which faces that fight over depth would shimmer.
TEST_F(Motion, WalkingAndABattleSeenFrameByFrame) {
    // Motion is another name for PlayTest, so the suite has its own name but no window sizes.
    StartPlaying();
    LookAt(Ahead(20, 6) + Axis::Up * 2.0f);
    PushStick({0, 1});
    Wait(0.5f);
    for (int shot = 0; shot < 3; ++shot) {
        const Vec3 before = Feet();
        RunFrames(3);
        // Three pictures of a player who stands still would look alike and prove nothing.
        EXPECT_GT(Distance(Feet(), before), 0.1f) << "the pictures show a walk";
        Screenshot(fmt::format("motion-walking-{}", shot));
    }
    ReleaseStick();

    // Places the fighters at -1, 1 and 3 to the side, two apart.
    float side = -3;
    for (const std::string fighter : {"Officer", "Zombie", "Builder"}) SpawnCharacter(fighter, Ahead(5, side += 2));
    Tap("Fight");
    Wait(3);
    for (int shot = 0; shot < 3; ++shot) {
        RunFrames(3);
        Screenshot(fmt::format("motion-battle-{}", shot));
    }
}

}  // namespace
}  // namespace Rubbleyard
