/*
 * Passes the game's requests for advertisements to the active mediation, paces the interstitials
 * and reports what advertisements earn. `SetConfig` picks the mediation and starts the clock that
 * `OnUpdate` advances and `ShowInterstitialDefault` tests. Requests that go through `Forward` do
 * nothing while no mediation is set.
 */
#include "game/ads/AdManager.h"

#include "engine/scene/Time.h"
#include "game/ads/GoogleAdMob.h"
#include "game/ads/GoogleFirebase.h"
#include "game/ads/MaxMediation.h"
#include "services/AttributionSdk.h"

namespace Rubbleyard {
namespace {

constexpr float NoticeTime = 0.5f;
constexpr float MillionthsInUnit = 1e6f;

// Reports the same income twice, as advertisement revenue and as an event.
// `GoogleFirebase::instance` must be set by then, which its `OnCreate` does.
void TrackRevenue(const AdRevenue& revenue) {
    Use<AttributionSdk>().TrackAdRevenue(revenue);
    GoogleFirebase::instance->LogAdjustRevenueEvent(revenue.revenue, revenue.source);
}

}  // namespace

void AdManager::SetConfig(bool shouldShowAds, float interstitialInterval, float firstInterstitialOffset) {
    // `IRONSOURCE` matches neither line, so `AdController` keeps what it held.
    if (adNetwork == AdNetwork::GOOGLE_ADMOB) AdController = admobMediation;
    if (adNetwork == AdNetwork::MAX) AdController = maxMediation;
    ShouldShowAds = shouldShowAds;
    InterstitialInterval = interstitialInterval;
    InterstitialShowFirstOffset = firstInterstitialOffset;
    Forward(&AdMediation::Initialize);
    // It alone serves the app-open and the native advertisement.
    if (adNetwork != AdNetwork::GOOGLE_ADMOB) admobMediation->Initialize();
    // Time before this point does not count towards the first paced interstitial.
    Isset = true;
}

void AdManager::OnUpdate() {
    if (Isset) deltaInterstitial += Time::Delta();
}

void AdManager::ShowReward(RewardCallback success) {
    if (AreAdsOn()) {
        AdController->ShowReward(std::move(success));
    } else if (success) {
        success(true);
    }
}

void AdManager::ShowInterstitialDefault() {
    // With an interval of 45 and an offset of 15, the first one needs more than 60 seconds and
    // later ones more than 45.
    if (!AreAdsOn() || deltaInterstitial <= InterstitialInterval + InterstitialShowFirstOffset) return;
    // Reset before the routine starts, so that another call during the notice returns early and
    // does not start a second one.
    ResetIntersitialTime();
    InterstitialShowFirstOffset = 0;
    StartRoutine(ShowInterstitialWithNotice());
}

Routine AdManager::ShowInterstitialWithNotice() {
    adNotification->Show();
    co_await Seconds(NoticeTime);
    Forward(&AdMediation::ShowInterstitial);
    co_await Seconds(NoticeTime);
    CloseAdNotification();
}

void AdManager::ShowInterstitial() {
    Forward(&AdMediation::ShowInterstitial);
    // A paced interstitial then waits its full interval after this one as well.
    ResetIntersitialTime();
}

void AdManager::CloseAdNotification() {
    adNotification->Hide();
}

void AdManager::ShowLoadingNative() {
    if (admobMediation) admobMediation->ShowLoadingNative();
}

void AdManager::HideLoadingNative() {
    if (admobMediation) admobMediation->HideLoadingNative();
}

void AdManager::OnNoadsBuy() {
    ShouldShowAds = false;
    // Still reaches the mediation, because `Forward` does not look at `ShouldShowAds`.
    HideBanner();
}

void AdManager::MaxLogAdjustRevenue(const std::string& /*adUnitId*/, const AdInfo& adInfo) {
    TrackRevenue({.source = "applovin_max_sdk",
                  .revenue = adInfo.revenue,
                  .currency = "USD",
                  .network = adInfo.networkName,
                  .adUnit = adInfo.adUnitIdentifier,
                  .placement = adInfo.placement});
}

void AdManager::AdmobLogAdjustRevenue(const AdValue& adValue, const AdapterResponseInfo& loadedAdapterResponseInfo) {
    TrackRevenue({.source = "admob_sdk",
                  .revenue = static_cast<float>(adValue.value) / MillionthsInUnit,
                  .currency = adValue.currencyCode,
                  .network = loadedAdapterResponseInfo.adSourceName});
}

void AdManager::Forward(void (AdMediation::*request)()) {
    if (AdController) (*AdController.*request)();
}

}  // namespace Rubbleyard
