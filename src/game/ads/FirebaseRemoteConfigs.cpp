/*
 * Runs the start-up of the online services as a chain of callbacks: dependency check, fetch,
 * activation, and finally `AdManager::SetConfig`. Each link starts the next one on success, while
 * a failure is logged and ends the chain before the advertisements are configured. Attribution is
 * started beside the chain and does not wait for it.
 */
#include "game/ads/FirebaseRemoteConfigs.h"

#include <charconv>

#include "game/ads/AdManager.h"
#include "services/AttributionSdk.h"
#include "services/RemoteConfigSdk.h"

namespace Rubbleyard {
namespace {

constexpr float SessionTimeout = 30 * 60;
constexpr float AlwaysFresh = 0;
// Comes on top of the interval: with an interval of 30, the first paced interstitial needs more
// than 45 seconds.
constexpr float FirstInterstitialOffset = 15;

// Accepts a whole number and nothing else: "30" gives 30, while "30s", "12.5", " 30", an empty
// text and a number too large for an int give the default.
float IntervalFrom(const std::string& text) {
    int seconds = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result parsed = std::from_chars(text.data(), end, seconds);
    // `from_chars` stops at the first character that does not fit and still reports success, so
    // without the test of `ptr` "30s" would count as 30.
    const bool isInteger = parsed.ec == std::errc() && parsed.ptr == end;
    return isInteger ? static_cast<float>(seconds) : AdManager::DefaultInterstitialInterval;
}

}  // namespace

void FirebaseRemoteConfigs::OnInitialize() {
    Use<AnalyticsSdk>().CheckDependencies({*this, &FirebaseRemoteConfigs::OnDependenciesChecked});
    Use<AttributionSdk>().Start({.appToken = attributionAppToken,
                                 .environment = AttributionEnvironment::Production,
                                 .logLevel = LogLevel::Info,
                                 .sendInBackground = true,
                                 .openDeferredDeepLinks = true,
                                 .readAdServicesInfo = true,
                                 .readAdvertisingId = true});
}

void FirebaseRemoteConfigs::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available)
        return Log::Error("Could not resolve all Firebase dependencies: Unavailable");
    AnalyticsSdk& analytics = Use<AnalyticsSdk>();
    firebaseApp = analytics.DefaultApp();
    analytics.SetSessionTimeout(SessionTimeout);
    FetchDataAsync();
}

void FirebaseRemoteConfigs::FetchDataAsync() {
    Use<RemoteConfigSdk>().Fetch(AlwaysFresh, {*this, &FirebaseRemoteConfigs::FetchComplete});
}

void FirebaseRemoteConfigs::FetchComplete(bool finished) {
    // `finished` says that the fetch has ended, not that it brought values; the status below tells
    // that.
    if (!finished) return Log::Error("RemoteConfigs Retrieval hasn't finished.");
    RemoteConfigSdk& remote = Use<RemoteConfigSdk>();
    if (const FetchStatus status = remote.LastFetchStatus(); status != FetchStatus::Success) {
        const char* name = status == FetchStatus::Failure ? "Failure" : "Pending";
        return Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: {}", name);
    }
    // Fetched values take effect on activation, so they are read in its callback and not here.
    remote.Activate({*this, &FirebaseRemoteConfigs::ConfigureAds});
}

void FirebaseRemoteConfigs::ConfigureAds() {
    const RemoteConfigSdk& remote = Use<RemoteConfigSdk>();
    const float interval = IntervalFrom(remote.GetText("show_interstitial_ads_interval"));
    ingame_ads_enable = remote.GetBool("in_game_ads_enabled");
    // Called even when the flag is false: the SDKs are started all the same, and the flag goes
    // into `ShouldShowAds`.
    AdManager::Instance()->SetConfig(ingame_ads_enable, interval, FirstInterstitialOffset);
}

}  // namespace Rubbleyard
