#pragma once

#include "game/ads/AdMediation.h"
#include "game/ads/AppOpenAdController.h"
#include "game/ads/NativeOverlayAdController.h"

namespace Rubbleyard {

/// The mediation over the mobile-ads SDK. It has no banner, interstitial or rewarded advertisement, but it runs
/// whichever mediation is active, for the app-open and native advertisements and the consent form.
class GoogleAdMob final : public AdMediation {
public:
    /// The consent form may be shown.
    bool enableGdpr = true;
    Ref<NativeOverlayAdController> loadingNativeOverlayAdHandle;
    Ref<AppOpenAdController> appOpenAds;

    void Initialize() override;
    void ShowAoa() override { appOpenAds->ShowAd(); }
    /// Answers false.
    void ShowReward(RewardCallback success) override;

    void ShowLoadingNative() { loadingNativeOverlayAdHandle->RenderAd(); }
    void HideLoadingNative() { loadingNativeOverlayAdHandle->HideAd(); }

private:
    void OnSdkInitialized(const MobileAdsSdk::InitializationStatus& status);
    void OnConsentUpdated(const ServiceError& error);

    bool _isInitialized = false;
};

}  // namespace Rubbleyard
