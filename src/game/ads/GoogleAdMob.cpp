/*
 * Starts the mobile-ads SDK and asks for the state of consent, two requests that are answered
 * independently. The app-open and native advertisements are first loaded once the SDK reports its
 * adapters.
 */
#include "game/ads/GoogleAdMob.h"

#include "engine/base/Log.h"
#include "services/ConsentSdk.h"

namespace Rubbleyard {
namespace {

void LogIfFailed(const ServiceError& error) {
    if (error) Log::Write(LogLevel::Error, *error);
}

}  // namespace

void GoogleAdMob::Initialize() {
    MobileAdsSdk& sdk = Use<MobileAdsSdk>();
    // Set before the SDK starts, so that its answers, which touch components, arrive on the main
    // thread.
    sdk.RaiseEventsOnMainThread();
    if (!_isInitialized) sdk.Initialize({*this, &GoogleAdMob::OnSdkInitialized});
    Use<ConsentSdk>().RequestUpdate({*this, &GoogleAdMob::OnConsentUpdated});
}

void GoogleAdMob::ShowReward(RewardCallback success) {
    // Passes a copy, so `success` can still be called on the next line.
    AdMediation::ShowReward(success);
    if (success) success(false);
}

void GoogleAdMob::OnSdkInitialized(const MobileAdsSdk::InitializationStatus& status) {
    if (!status) return;
    for (const auto& [name, ready] : *status) Log::Info("Adapter {} is {}", name, ready ? "Ready" : "NotReady");
    for (const auto& [name, ready] : *status)
        Log::Info("Adapter: {} {}", name, ready ? "is initialized." : "not ready.");
    _isInitialized = true;
    loadingNativeOverlayAdHandle->LoadAd();
    appOpenAds->LoadAd();
}

void GoogleAdMob::OnConsentUpdated(const ServiceError& error) {
    LogIfFailed(error);
    if (!error && enableGdpr) Use<ConsentSdk>().ShowFormIfRequired({*this, LogIfFailed});
}

}  // namespace Rubbleyard
