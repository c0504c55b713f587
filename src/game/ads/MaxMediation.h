#pragma once

#include "game/ads/MaxBanner.h"
#include "game/ads/MaxInterstitial.h"
#include "game/ads/MaxOpen.h"
#include "game/ads/MaxReward.h"

namespace Rubbleyard {

/// The mediation over the ad-mediation SDK, with one holder for each format.
class MaxMediation final : public AdMediation {
public:
    Ref<MaxBanner> bannerController;
    Ref<MaxOpen> openController;
    Ref<MaxInterstitial> interstitialController;
    Ref<MaxReward> rewardController;
    /// A secret: never log it.
    std::string maxSdkKey;
    bool showMediationDebugger = false;

    void Initialize() override;
    void ShowInterstitial() override { interstitialController->ShowInterstitial(); }
    void ShowAoa() override { openController->ShowAppOpenAds(); }
    void ShowBanner() override { bannerController->ShowBanner(); }
    void HideBanner() override { bannerController->HideBanner(); }
    void ShowReward(RewardCallback success) override;

private:
    void OnSdkInitialized();
};

}  // namespace Rubbleyard
