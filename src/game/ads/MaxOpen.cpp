/*
 * Loads app-open advertisements and turns the SDK's events into game events. InitializeAppOpenAds
 * must run first, since it sets the unit that loading and showing use; when an advertisement is
 * hidden, the next one is loaded.
 */
#include "game/ads/MaxOpen.h"

#include "engine/base/Log.h"
#include "game/ads/Constant.h"
#include "game/core/EventData.h"

namespace Rubbleyard {

void MaxOpen::InitializeAppOpenAds() {
    AppOpenAdUnitId = AppOpenAdUnitIddAndroid;
    AdEvents& events = Sdk().EventsOf(AdFormat::AppOpen);
    events.loaded.Add(*this, &MaxOpen::OnLoaded);
    events.displayed.Add(*this, [] { EventBus::DispatchEvent(Constant::AOA_OPEN); });
    events.hidden.Add(*this, &MaxOpen::OnHidden);
    events.revenuePaid.Add(*this, ReportRevenue);
    // Last, so that the handlers are in place before the load can answer.
    LoadAppOpenAds();
}

void MaxOpen::LoadAppOpenAds() {
    Log::Error("Load AOA ");
    Sdk().Load(AdFormat::AppOpen, AppOpenAdUnitId);
}

void MaxOpen::ShowAppOpenAds() {
    Sdk().Show(AdFormat::AppOpen, AppOpenAdUnitId);
}

void MaxOpen::OnLoaded() {
    Log::Error("Loaded AOA ");
    EventBus::DispatchEvent(Constant::AOA_LOADED);
}

void MaxOpen::OnHidden() {
    Sdk().Load(AdFormat::AppOpen, AppOpenAdUnitId);
    EventBus::DispatchEvent(Constant::AOA_CLOSED);
}

}  // namespace Rubbleyard
