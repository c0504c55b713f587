/*
 * Starts the ad-mediation SDK and, once it reports itself ready, sets up the banner, interstitial
 * and rewarded holders.
 */
#include "game/ads/MaxMediation.h"

#include "game/ads/AdManager.h"

namespace Rubbleyard {

void MaxMediation::Initialize() {
    MediationSdk& sdk = Use<MediationSdk>();
    // Subscribed before Initialize, so that the answer can't come too early to be heard.
    sdk.onInitialized.Add(*this, &MaxMediation::OnSdkInitialized);
    sdk.SetSdkKey(maxSdkKey);
    sdk.SetUserId("USER_ID");
    sdk.Initialize();
}

void MaxMediation::ShowReward(RewardCallback success) {
    // The base goes first, since the move below gives the callback away.
    AdMediation::ShowReward(success);
    rewardController->ShowReward(std::move(success));
}

void MaxMediation::OnSdkInitialized() {
    if (showMediationDebugger) Use<MediationSdk>().ShowDebugger();
    if (AdManager::Instance()->ShouldShowAds) {
        bannerController->InitializeBannerAds();
        interstitialController->InitializeInterstitialAds();
    }
    // Outside the condition, so rewarded advertisements are set up even with ShouldShowAds off.
    rewardController->InitializeRewardedAds();
}

}  // namespace Rubbleyard
