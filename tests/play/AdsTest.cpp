/*
 * Plays the game with advertisements on and checks when each format appears, what it blocks
 * meanwhile and what watching it to the end earns. Most tests go through StartWithAds, which
 * stores a consent answer first; the first-launch test and the failed-fetch test call Start
 * themselves. Two runs change the service conditions in their prepare step, to slow a load or to
 * fail a fetch. Outcomes are read from the screen as well as from the log and the events file, so
 * an advertisement must both look right and be reported the right number of times.
 */
#include "play/AdsTest.h"

#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/HealthManager.h"
#include "game/sandbox/RewardPickupItem.h"
#include "game/sandbox/SpawnObjectManager.h"
#include "game/shell/Loading.h"
#include "game/weapons/GunController.h"

namespace Rubbleyard {
namespace {

using testing::SizeIs;

// Goes through the singleton on each call, so it can be handed to WaitUntil as a condition and
// still see the current state.
bool IsPlayerAlive() {
    return CameraFreelookController::Instance()->HealthManager->isAlive();
}

// An empty hand becomes a word, so weapons can be compared by name without a null check and a
// failed comparison stays readable.
std::string NameOf(const WeaponController* weapon) {
    return weapon ? weapon->Object().Name() : "nothing";
}

// Aims 0.8 ahead of the player, close enough for the blasts to hurt the one who fires. Each round
// waits for the full reload plus half a second, or the next pull would fire nothing. Twenty
// rockets bound the loop; after that the wait for the respawn button decides.
void DieByOwnRockets(PlayerDriver& player) {
    player.Equip("Rocket launcher");
    player.LookAt(player.Ahead(0.8f));
    for (int rocket = 0; rocket < 20 && IsPlayerAlive(); ++rocket) {
        player.Hold("Attack", 0.3f);
        player.Wait(GunController::ReloadTime + 0.5f);
    }
    player.WaitFor("Respawn");
}

TEST_F(Ads, AFirstLaunchAsksForConsentAndLeadsThroughTheAdvertisementsToTheHomeMenu) {
    Start({.ads = true});
    WaitFor("Consent");
    Screenshot("ads-consent");
    Tap("Do not consent");

    WaitFor("App-open ad/Close ad");
    EXPECT_FALSE(Loading::Instance()->isLoadingOpen);
    // The bar must still be under half when the advertisement takes over, which tells an early
    // hand-over from a bar that simply ran out.
    EXPECT_LT(Loading::Instance()->filledImage->Fill(), 0.5f) << "it ended the opening bar early";
    Screenshot("ads-app-open");
    Tap("Close ad");

    Wait(3);
    EXPECT_TRUE(IsVisible("Loader") && IsVisible("Native ad"));
    EXPECT_FALSE(IsVisible("Banner ad"));
    Screenshot("ads-native");

    WaitFor("Town");
    EXPECT_FALSE(IsVisible("Native ad"));
    EXPECT_TRUE(IsVisible("Banner ad"));
    Screenshot("ads-banner");

    Restart();
    WaitFor("App-open ad/Close ad");
    Tap("Close ad");
    WaitFor("Town");
    // The default of -1 stands for no stored answer, so reading 0 proves that the refusal itself
    // was kept across the restart.
    EXPECT_EQ(Use<Preferences>().GetInt(ConsentKey, -1), 0) << "the answer stands, and nobody asked again";
}

TEST_F(Ads, ASlowAppOpenAdvertisementLetsTheOpeningBarRunOut) {
    // The load takes 7 seconds and the bar 5, so the bar closes first and the late advertisement
    // must not be shown over the town.
    StartWithAds({.prepare = [] { Conditions().adLoadTime = 7; }});
    EXPECT_NEAR(WaitUntil([] { return !Loading::Instance()->isLoadingOpen; }), 5, 0.1f);
    WaitFor("Town");
    EXPECT_EQ(log.Count("Showing app open ad."), 0);
}

TEST_F(Ads, TheFightButtonBringsAPacedInterstitialAfterItsNotice) {
    StartWithAds({.scene = Scenes::ProvingGround,
                  .files = {{std::string(RemoteConfigFile),
                             R"({"in_game_ads_enabled": true, "show_interstitial_ads_interval": "1"})"}}});
    WaitFor("Spawn");
    Wait(17);
    Tap("Fight");
    EXPECT_TRUE(IsVisible("Ad notice"));
    Screenshot("ads-notice");
    EXPECT_NEAR(WaitUntil([] { return IsVisible("Interstitial ad"); }), 0.5f, 0.05f);
    Screenshot("ads-interstitial");

    // A tap on the artwork counts as a click without closing the advertisement, so closing is a
    // separate tap and one click event is expected.
    Tap("Interstitial ad/Artwork");
    Tap("Close ad");
    EXPECT_NEAR(WaitUntil([] { return !IsVisible("Ad notice"); }), 0.5f, 0.05f);
    EXPECT_TRUE(CanTap("Joystick"));
    EXPECT_THAT(Events("InterClicked"), SizeIs(1));
}

TEST_F(Ads, APickupAndARespawnAreEarnedByWatchingToTheEnd) {
    StartWithAds({.scene = Scenes::Town});
    WaitFor("Spawn");
    Wait(2);
    const Ref<RewardPickupItem> stand = TapRewardStand();
    Wait(3.2f);
    // Closing after 3.2 seconds earns the reward, while the first respawn attempt below closes
    // after 1 second and earns nothing.
    Tap("Close ad");
    EXPECT_FALSE(stand);
    EXPECT_NE(HeldWeapon(), nullptr);

    LookAt(Ahead(-3));
    DieByOwnRockets(*this);
    Tap("Respawn");
    Wait(1);
    Tap("Close ad");
    Wait(2);
    EXPECT_FALSE(IsPlayerAlive()) << "closed early";
    Screenshot("ads-closed-early");

    Tap("Respawn");
    Wait(3.2f);
    Screenshot("ads-reward-earned");
    Tap("Close ad");
    WaitUntil(IsPlayerAlive, 2);
    WaitFor("Joystick", 1);
    WaitUntil([] { return IsVisible("Banner ad"); }, 4);
    Screenshot("ads-respawned");
    // One showing for the stand and two for the respawn: the one closed early is reported as well.
    EXPECT_THAT(Events("ShowReward"), SizeIs(3));
}

TEST_F(Ads, AStandThatACharacterWalksIntoWhilePossessingAnotherArmsThePossessedOnlyOnceTheAdvertisementIsWatched) {
    StartWithAds({.scene = Scenes::Town});
    WaitFor("Spawn");
    Wait(2);
    const Ref stand = FindComponents<RewardPickupItem>().at(1);
    // The name and place are copied now, because the stand is gone once its prize has been given.
    const std::string prize(stand->PickupItem.Name());
    const Vec3 place = stand->GetTransform().Position();
    WalkTo(place, 3.2f);
    const std::string firstPersonWeapon = NameOf(HeldWeapon());
    // The walker goes for the hammer, straight through the stand, once the fight is on.
    const Vec3 toStand = Horizontal(place - Feet());
    // A quarter turn on the ground: a stand 3 ahead, (0, 0, 3), gives (1, 0, 0). The hammer then
    // lies 2 to one side of the stand and the walker starts 4 to the other.
    const Vec3 across = Normalized(Vec3(toStand.z, 0, -toStand.x));
    const RagdollDrag& possessed = SpawnCharacter("Builder", Feet() - toStand * 0.8f + across * 1.5f);
    Spawn("Hammer", place + across * 2.0f);
    Spawn("Builder", place - across * 4.0f);
    Possess(possessed);
    Tap("Fight");
    const auto possessedWeapon = [&] { return NameOf(possessed.m_tpsweaponeController->currentWeapone.Get()); };

    WaitUntil([&] { return IsVisible("Rewarded ad") || !stand; }, 8);
    // The wait also ends if the stand vanishes, so this separates a prize handed out without an
    // advertisement from the right course.
    ASSERT_TRUE(stand && IsVisible("Rewarded ad"));
    EXPECT_FALSE(CanTap("Exit")) << "the possession cannot be left while the advertisement holds the game";
    Wait(2.5f);
    EXPECT_TRUE(stand);
    EXPECT_NE(possessedWeapon(), prize);
    // At 2.5 seconds nothing is earned yet; at 3.5 the prize arrives, while the advertisement is
    // still open.
    Wait(1);
    EXPECT_FALSE(stand);
    EXPECT_EQ(possessedWeapon(), prize);
    EXPECT_THAT(Use<Host>().Toasts(), testing::ElementsAre("Reward success"));

    Tap("Close ad");
    Wait(1);
    Tap("Exit");
    Wait(1);
    EXPECT_EQ(NameOf(HeldWeapon()), firstPersonWeapon);
    EXPECT_EQ(possessedWeapon(), prize);
    EXPECT_THAT(Events("ShowReward"), SizeIs(1));
    const std::vector<nlohmann::json> impressions = Events("ad_impression");
    EXPECT_EQ(std::ranges::count(impressions, "REWARDED", [](const auto& one) { return one.at("ad_format"); }), 1);
}

TEST_F(Ads, TheWholeGameCanBePlayedAfterAFailedFetch) {
    Start({.preferences = {{std::string(SpawnObjectManager::GuideKey), 1}},
           .prepare = [] { Conditions().fetchFailure = true; }});
    WaitFor("Proving ground");
    Tap("Proving ground");
    WaitFor("Spawn");
    DieByOwnRockets(*this);
    Tap("Respawn");
    // No advertisement is closed between the tap and this wait: with the fetch failed, respawning
    // must work at once.
    WaitUntil(IsPlayerAlive, 2);
    WaitFor("Home");
    Screenshot("ads-fetch-failed");
    Tap("Home");
    WaitFor("Yes");
    Tap("Yes");
    WaitFor("Town", 30);
    EXPECT_EQ(log.Count("FetchComplete was unsuccessful"), 1);
    EXPECT_THAT(Events("ad_revenue"), testing::IsEmpty());
}

}  // namespace
}  // namespace Rubbleyard
