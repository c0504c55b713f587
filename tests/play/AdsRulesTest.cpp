// The advertising rules on their own, in a scene that has nothing but the two buttons that ask for advertisements.

#include "engine/input/Input.h"
#include "game/ads/GoogleFirebase.h"
#include "game/ads/MaxMediation.h"
#include "game/core/EventData.h"
#include "play/AdsTest.h"
#include "services/Services.h"

namespace Rubbleyard {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(Ads, InterstitialsKeepTheRemoteIntervalAfterALongerFirstWait) {
    // The interval is sent as a quoted string, which must count just as the bare number does in
    // the next test.
    BeginWithRemoteConfig(R"({"in_game_ads_enabled": true, "show_interstitial_ads_interval": "30"})");
    EXPECT_EQ(TapsUntilInterstitial(), 5);
    EXPECT_EQ(TapsUntilInterstitial(), 3);
    EXPECT_THAT(Events("show_interstitial_ads"), SizeIs(2));
}

TEST_F(Ads, AnIntervalThatIsNoIntegerFallsBackToTheDefault) {
    // The text goes into the JSON as it stands, so "20s" brings its own quotes. 99999999999 is a
    // whole number but too large for 32 bits, and falls back like the rest.
    for (const auto& [interval, expected] : std::map<std::string, float>{
             {"20", 20}, {R"("20s")", 45}, {"20.5", 45}, {"null", 45}, {"[20]", 45}, {"99999999999", 45}}) {
        BeginWithRemoteConfig(R"({"in_game_ads_enabled": true, "show_interstitial_ads_interval": )" + interval + "}");
        EXPECT_EQ(Manager().InterstitialInterval, expected) << interval;
        EXPECT_TRUE(IsVisible("Banner ad")) << interval;
    }
}

TEST_F(Ads, WithAdvertisementsOffOrUnconfiguredRewardsAreFreeAndNothingShows) {
    const auto expectOff = [this] {
        Tap("Reward");
        // Longer than the default interval of 45, so the tap on Marked would bring an interstitial
        // if any were allowed.
        Wait(70);
        Tap("Marked");
        EXPECT_THAT(answers, ElementsAre(true));
        EXPECT_THAT(ReachableControls(), SizeIs(2));
        EXPECT_FALSE(IsVisible("Ad notice"));
        EXPECT_THAT(Events("start"), SizeIs(1)) << "attribution starts whatever happens";
    };
    for (const char* file : {R"({"in_game_ads_enabled": false})", "{ damaged"}) {
        SCOPED_TRACE(file);
        BeginWithRemoteConfig(file);
        expectOff();
    }
    Begin({.prepare = [] { Conditions().dependenciesMissing = true; }});
    expectOff();
    // The log runs on through the runs of a test, so a count of 1 also shows that the first two
    // runs did not write these lines.
    EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies"), 1);
    EXPECT_EQ(log.Count("FetchComplete was unsuccessful\nLastFetchStatus: Failure"), 1);
}

TEST_F(Ads, ARewardIsEarnedByWatchingWhileTheGameIsHeld) {
    Begin();
    // A finger that is already down when the advertisement opens must vanish from the touches
    // while the game is held.
    FingerDown(Spot::OnScreen(0.5f, 0.5f));
    Tap("Reward");
    // Game time must stand still from here while Wait goes on, so the comparison at the end can be
    // exact.
    const double heldAt = Time::Now();
    // The reward is not yet earned after 2.8 s, but is after 3.8 s.
    Wait(2.8f);
    Screenshot("ads-rewarded");
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(Use<Input>().Touches(), IsEmpty());
    EXPECT_FALSE(CanTap("Reward") || IsVisible("Banner ad"));
    Wait(1);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(Time::Now(), heldAt);

    Tap("Close ad");
    EXPECT_NEAR(WaitUntil([] { return IsVisible("Banner ad"); }), 3, 0.1f);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Ads, ARewardClosedEarlyGetsNoAnswerAndFailedLoadsGrantNothing) {
    Begin();
    // Set after Begin, so that the first advertisement is already loaded and can be opened; the
    // loads after it are the ones that fail.
    Conditions().noFill = true;
    Tap("Reward");
    Wait(2);
    // Closed before the reward is earned, which must give no answer at all, not even false. The
    // later tap finds nothing loaded and is told false.
    Tap("Close ad");
    Wait(20);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(IsVisible("Banner ad"));

    Tap("Reward");
    Wait(20);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(Events("RewardFaild"), SizeIs(testing::Gt(3)));
}

TEST_F(Ads, EachStepIsAnnouncedOnTheBus) {
    Begin();
    const Referent listener;
    std::vector<std::string> heard;
    for (const char* key : {"REWARD_OPEN", "REWARD_CLOSED", "REWARD_LOADED", "INTER_OPEN", "INTER_CLOSED",
                            "INTER_LOADED", "BANNER_DISPLAYED"}) {
        EventBus::AddListener(key, listener, [&heard, key](const EventData&) { heard.emplace_back(key); });
    }
    const auto watch = [&] {
        Wait(4);
        Tap("Close ad");
        Wait(4);
        return std::exchange(heard, {});
    };
    Tap("Reward");
    // Order and number are both fixed, so the pairs of REWARD_CLOSED and BANNER_DISPLAYED are
    // expected.
    EXPECT_THAT(watch(), ElementsAre("REWARD_OPEN", "REWARD_CLOSED", "REWARD_CLOSED", "REWARD_LOADED",
                                     "BANNER_DISPLAYED", "BANNER_DISPLAYED"));
    Wait(60);
    Tap("Marked");
    EXPECT_THAT(watch(), ElementsAre("INTER_OPEN", "INTER_CLOSED", "INTER_LOADED", "BANNER_DISPLAYED"));
}

TEST_F(Ads, TheNativeAdvertisementIsRetriedOnlyOnce) {
    for (const int failures : {1, 2}) {
        Begin({.prepare = [] { Conditions().noFill = true; }});
        // With 1 the fill comes back at once and the retry succeeds; with 2 it stays away for one
        // load time more, so the retry fails too and waiting 10 s brings nothing.
        Wait(static_cast<float>(failures - 1) * Conditions().adLoadTime);
        Conditions().noFill = false;
        Wait(10);
        Manager().ShowLoadingNative();
        EXPECT_EQ(IsVisible("Native ad"), failures == 1);
    }
}

TEST_F(Ads, TheBannerComesBackAfterADisplayFailure) {
    Begin();
    // Advertisements load but cannot be displayed, so after each button the banner must return by
    // itself in about 3 s, with no notice on screen. Only the reward gets an answer.
    Conditions().displayFailure = true;
    Wait(60);
    for (const char* button : {"Reward", "Marked"}) {
        Tap(button);
        WaitUntil([] { return !IsVisible("Banner ad"); }, 1);
        RunFrames(2);
        EXPECT_FALSE(IsVisible("Ad notice"));
        EXPECT_NEAR(WaitUntil([] { return IsVisible("Banner ad"); }), 3, 0.1f) << button;
    }
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(Events("ShowIntersialFailded"), SizeIs(1));
}

TEST_F(Ads, LoadsBackOffUnderNoFillAndStartAfreshAfterASuccess) {
    const RunDesc noFill{.prepare = [] {
        Conditions().noFill = true;
        Conditions().adLoadTime = 2;
    }};
    Begin(noFill);
    EXPECT_THAT(RetryGaps(AdFormat::Banner, 2), ElementsAre(10, 10));
    // The gaps double from 2 up to a limit of 64. Each format has a run of its own, so that its
    // gaps are counted from the first failure.
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        Begin(noFill);
        EXPECT_THAT(RetryGaps(format, 7), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    }
    EXPECT_EQ(log.Count("App open ad failed to load an ad with error : No fill"), 3) << "once in each run";

    Conditions().noFill = false;
    // Longer than the limit of 64, so that the pending load comes due and succeeds. The gap after
    // the next failure is then 2 again, not 64.
    Wait(70);
    Conditions().noFill = true;
    Tap("Reward");
    Tap("Close ad");
    EXPECT_THAT(RetryGaps(AdFormat::Rewarded, 1), ElementsAre(2));
}

TEST_F(Ads, TheMobileAdsMediationRefusesRewards) {
    StartWithAds({.build = [] { Manager().adNetwork = AdNetwork::GOOGLE_ADMOB; }});
    Wait(2);
    Manager().ShowReward([this](bool earned) { answers.push_back(earned); });
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(IsVisible("Banner ad"));
    EXPECT_EQ(log.Count("Loading app open ad."), 1);
}

TEST_F(Ads, TheAppOpenAdvertisementGreetsEachReturnOnceItHasLoaded) {
    Begin();
    LeaveAndComeBack();
    ASSERT_TRUE(IsVisible("App-open ad"));
    Tap("Close ad");
    // Comes back before the next advertisement has loaded, so nothing greets this return; 2 s
    // later one does.
    LeaveAndComeBack();
    EXPECT_FALSE(IsVisible("App-open ad"));
    Wait(2);
    LeaveAndComeBack();
    EXPECT_TRUE(IsVisible("App-open ad"));
    EXPECT_EQ(log.Count("App open ad paid 2500 USD."), 2);
}

TEST_F(Ads, TheMediationsOwnAppOpenAdvertisementShowsOnRequestAndReloads) {
    Begin();
    Manager().maxMediation->openController->InitializeAppOpenAds();
    for (int showing = 0; showing < 2; ++showing) {
        Wait(2);
        Manager().ShowAOA();
        WaitFor("App-open ad/Close ad", 1);
        Tap("Close ad");
    }
    // The spaces matter: "Load AOA " is not found in "Loaded AOA ", so the one request and the two
    // loads are counted apart.
    EXPECT_EQ(log.Count("Load AOA "), 1);
    EXPECT_EQ(log.Count("Loaded AOA "), 2);
}

TEST_F(Ads, BuyingThemOffHidesTheBannerAndMakesRewardsFree) {
    Begin();
    Manager().OnNoadsBuy();
    Wait(61);
    Tap("Marked");
    Tap("Reward");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(IsVisible("Banner ad") || IsVisible("Ad notice"));
}

TEST_F(Ads, NoFormIsShownAfterAConsentErrorOrWhereNoneIsRequired) {
    for (const bool error : {true, false}) {
        Start({.build = [] {},
               .ads = true,
               .prepare =
                   [error] {
                       Conditions().consentError = error;
                       // Both follow `error`: in the first run a form is due but the request
                       // fails, in the second none is needed. The banner must show either way.
                       Conditions().consentRequired = error;
                   }});
        Wait(3);
        EXPECT_FALSE(IsVisible("Consent form"));
        EXPECT_TRUE(IsVisible("Banner ad"));
    }
    EXPECT_EQ(log.Count("consent information"), 1);
}

TEST_F(Ads, RevenueAndMilestonesReachTheEventsFileButTheKeyGoesNowhere) {
    const ServiceKeys keys = LoadServiceKeys();
    Begin();
    LeaveAndComeBack();
    Tap("Close ad");
    EXPECT_THAT(Events("ad_impression"), ElementsAre(Json{{"ad_platform", "AppLovin"},
                                                          {"ad_source", "House"},
                                                          {"ad_unit_name", keys.bannerUnit},
                                                          {"ad_format", "BANNER"},
                                                          {"value", 0.0004},
                                                          {"currency", "USD"}}));
    const std::vector<Json> revenue = Events(keys.adRevenueToken);
    ASSERT_THAT(revenue, SizeIs(2));
    EXPECT_EQ(revenue[0], (Json{{"revenue_source", "applovin_max_sdk"},
                                {"event_token", keys.adRevenueToken},
                                {"revenue_amount", "0.0004"}}));
    EXPECT_EQ(revenue[1].at("revenue_source"), "admob_sdk");
    // The expected amount is a float widened to double, and 0.0025f is not the same number as the
    // double 0.0025.
    EXPECT_EQ(Events("ad_revenue").at(1).at("revenue"), double{0.0025f});

    // A second instance must be gone by the end and must not double the milestones, each of which
    // is expected exactly once.
    const Ref<SceneObject> second = SceneObject::Create("Second").Add<GoogleFirebase>().Object();
    const std::array milestones{keys.fiveMinutesToken, keys.tenMinutesToken, keys.fifteenMinutesToken};
    for (int reached = 1; reached <= 3; ++reached) {
        // Stops 2 s short of 5, 10 and 15 minutes, finds nothing, then steps 4 s further to pass
        // the mark.
        WaitUntil([reached] { return Time::Now() > 300 * reached - 2; }, 310);
        EXPECT_THAT(Events(milestones[reached - 1]), IsEmpty());
        Wait(4);
    }
    for (const std::string& token : milestones) EXPECT_THAT(Events(token), ElementsAre(Json{{"event_token", token}}));
    EXPECT_FALSE(second);
    EXPECT_EQ(log.Count(keys.mediationSdkKey), 0);
    EXPECT_THAT(*DataFiles().ReadText(EventFile::Name), testing::Not(testing::HasSubstr(keys.mediationSdkKey)));
}

TEST_F(Ads, TheEventsFileStaysBounded) {
    Begin();
    // About a million characters in all, which must not push either file past the largest size.
    for (int event = 0; event < 1000; ++event) GoogleFirebase::instance->UsedByUser(std::string(1000, 'x'));
    // The quotes and the line break must come back from the file unchanged, and this last event
    // must survive the flood before it.
    GoogleFirebase::instance->LevelFailed("a \"quoted\"\nname", 12);
    EXPECT_LE(DataFiles().SizeOf(EventFile::Name), EventFile::LargestSize);
    EXPECT_LE(DataFiles().SizeOf(EventFile::PreviousName), EventFile::LargestSize);
    EXPECT_THAT(Events("level_failed "), ElementsAre(Json{{"level", "a \"quoted\"\nname"}, {"time_spent", "12"}}));
}

}  // namespace
}  // namespace Rubbleyard
