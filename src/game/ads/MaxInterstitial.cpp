/*
 * Keeps an interstitial loaded ahead of need. InitializeInterstitialAds subscribes to the SDK's
 * events and starts the first load; from then on the events drive the cycle, as a hidden or
 * undisplayable advertisement starts the next load and a failed load is retried after a growing
 * delay. ShowInterstitial hides the banner only if an advertisement is ready, and both OnHidden
 * and OnDisplayFailed bring it back.
 */
#include "game/ads/MaxInterstitial.h"

#include "game/ads/AdManager.h"
#include "game/ads/Constant.h"
#include "game/ads/GoogleFirebase.h"
#include "game/core/EventData.h"

namespace Rubbleyard {

void MaxInterstitial::InitializeInterstitialAds() {
    InterstitialAdUnitId = InterstitialAdUniAndroid;
    AdEvents& events = Sdk().EventsOf(AdFormat::Interstitial);
    events.loaded.Add(*this, &MaxInterstitial::OnLoaded);
    events.loadFailed.Add(*this, &MaxInterstitial::OnLoadFailed);
    events.displayed.Add(*this, &MaxInterstitial::OnDisplayed);
    events.displayFailed.Add(*this, &MaxInterstitial::OnDisplayFailed);
    events.hidden.Add(*this, &MaxInterstitial::OnHidden);
    events.clicked.Add(*this, [] { GoogleFirebase::instance->InterClicked(); });
    events.revenuePaid.Add(*this, ReportRevenue);
    // Loading comes last, so that its answer finds the handlers in place.
    LoadInterstitial();
}

void MaxInterstitial::ShowInterstitial() {
    if (Sdk().IsReady(AdFormat::Interstitial, InterstitialAdUnitId)) {
        ShowInPlaceOfBanner(AdFormat::Interstitial, InterstitialAdUnitId);
    } else {
        LoadInterstitial();
    }
}

void MaxInterstitial::LoadInterstitial() {
    Sdk().Load(AdFormat::Interstitial, InterstitialAdUnitId);
}

void MaxInterstitial::OnLoaded() {
    // A success ends the run of failures, so the next failure waits 2 seconds again.
    interstitialRetryAttempt = 0;
    EventBus::DispatchEvent(Constant::INTER_LOADED);
}

void MaxInterstitial::OnLoadFailed() {
    // Counted before the delay is worked out: the first failure gives 2 seconds, the third 8.
    CallLater(&MaxInterstitial::LoadInterstitial, RetryDelay(++interstitialRetryAttempt));
}

void MaxInterstitial::OnDisplayed() {
    GoogleFirebase::instance->ShowIntersial();
    EventBus::DispatchEvent(Constant::INTER_OPEN);
}

void MaxInterstitial::OnDisplayFailed() {
    AdManager::Instance()->CloseAdNotification();
    LoadInterstitial();
    GoogleFirebase::instance->ShowIntersialFailded();
    // The banner made way for an advertisement that never came.
    RestoreBannerLater();
}

void MaxInterstitial::OnHidden() {
    LoadInterstitial();
    EventBus::DispatchEvent(Constant::INTER_CLOSED);
    RestoreBannerLater();
}

}  // namespace Rubbleyard
