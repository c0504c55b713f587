/*
 * Keeps one banner unit loaded through the SDK's events: a finished load shows it, and a failed
 * one is tried again after a pause. InitializeBannerAds must run first, as it sets the unit that
 * the other methods use.
 */
#include "game/ads/MaxBanner.h"

#include "engine/scene/SceneLoader.h"
#include "game/ads/Constant.h"
#include "game/core/EventData.h"
#include "game/shell/Loading.h"

namespace Rubbleyard {

void MaxBanner::InitializeBannerAds() {
    BannerAdUnitId = BannerAdUnitAndroid;
    Sdk().CreateBanner(BannerAdUnitId);
    AdEvents& events = Sdk().EventsOf(AdFormat::Banner);
    events.loaded.Add(*this, &MaxBanner::ShowBanner);
    // The wait is the fixed 10 seconds in reloadAttemp, which doesn't grow with failures as
    // RetryDelay does.
    events.loadFailed.Add(*this, [this] { CallLater(&MaxBanner::LoadBanner, reloadAttemp); });
    events.revenuePaid.Add(*this, ReportRevenue);
    LoadBanner();
}

void MaxBanner::ShowBanner() {
    if (Use<SceneLoader>().ActiveIndex() == SceneIndex::Splash) return;
    Sdk().ShowBanner(BannerAdUnitId);
    isBannerDisplaying = true;
    EventBus::DispatchEvent(Constant::BANNER_DISPLAYED);
}

void MaxBanner::HideBanner() {
    Sdk().HideBanner(BannerAdUnitId);
    isBannerDisplaying = false;
}

void MaxBanner::LoadBanner() {
    Sdk().Load(AdFormat::Banner, BannerAdUnitId);
}

}  // namespace Rubbleyard
