/*
 * Gives the ad holders their shared retry delay, revenue report and banner handling: the banner is
 * hidden before a full-screen advertisement and comes back three seconds after RestoreBannerLater
 * is called.
 */
#include "game/ads/MaxAdHolder.h"

#include "game/ads/AdManager.h"
#include "game/ads/GoogleFirebase.h"

namespace Rubbleyard {
namespace {

constexpr int MostDoublings = 6;
constexpr float BannerPause = 3;

}  // namespace

float MaxAdHolder::RetryDelay(int failures) {
    // The cap bounds the shift as well as the wait: 3 failures give 1 << 3, or 8 seconds, and 9
    // give 1 << 6, or 64.
    return static_cast<float>(1 << std::min(failures, MostDoublings));
}

void MaxAdHolder::ReportRevenue(const std::string& adUnitId, const AdInfo& adInfo) {
    GoogleFirebase::instance->LogFirebaseRevenue(adUnitId, adInfo);
    AdManager::MaxLogAdjustRevenue(adUnitId, adInfo);
}

void MaxAdHolder::ShowInPlaceOfBanner(AdFormat format, const std::string& adUnitId) {
    AdManager::Instance()->HideBanner();
    Sdk().Show(format, adUnitId);
}

void MaxAdHolder::RestoreBannerLater() {
    CallLater(&MaxAdHolder::RestoreBanner, BannerPause);
}

void MaxAdHolder::RestoreBanner() {
    AdManager::Instance()->ShowBanner();
}

}  // namespace Rubbleyard
