#pragma once

#include "game/ads/AdMediation.h"
#include "game/core/Singleton.h"

namespace Rubbleyard {

class GoogleAdMob;
class MaxMediation;
struct AdapterResponseInfo;
struct AdInfo;
struct AdValue;

/// `IRONSOURCE` has no mediation.
enum class AdNetwork : std::int32_t { MAX, GOOGLE_ADMOB, IRONSOURCE };

/// The game's one way to advertisements; it outlives every scene. While it has no mediation, they count as off.
class AdManager : public Singleton<AdManager> {
public:
    static constexpr float DefaultInterstitialInterval = 45;

    /// The active mediation.
    Ref<AdMediation> AdController;
    /// The notice shown around a paced interstitial.
    Ref<SceneObject> adNotification;
    Ref<MaxMediation> maxMediation;
    Ref<GoogleAdMob> admobMediation;
    /// Which mediation `SetConfig` makes the active one.
    AdNetwork adNetwork = AdNetwork::MAX;
    /// The least time between paced interstitials, in seconds.
    float InterstitialInterval = DefaultInterstitialInterval;
    bool ShouldShowAds = true;
    /// The time since the last paced interstitial.
    float deltaInterstitial = 0;
    /// The extra wait before the first paced interstitial.
    float InterstitialShowFirstOffset = 15;

    /// Chooses the mediation and starts the SDKs and the interstitial timer.
    void SetConfig(bool shouldShowAds, float interstitialInterval, float firstInterstitialOffset);

    /// Answers at most once: true when the reward is earned, and at once when advertisements are off; false when none
    /// can be shown. A player who closes the advertisement early gets no answer.
    void ShowReward(RewardCallback success);
    /// Shows a notice and then an interstitial, if enough time has passed since the last.
    void ShowInterstitialDefault();
    /// At once, whatever the pacing.
    void ShowInterstitial();
    void ResetIntersitialTime() { deltaInterstitial = 0; }
    void CloseAdNotification();
    void ShowAOA() { Forward(&AdMediation::ShowAoa); }
    void ShowBanner() { Forward(&AdMediation::ShowBanner); }
    void HideBanner() { Forward(&AdMediation::HideBanner); }
    /// The native advertisement of the loading screen.
    void ShowLoadingNative();
    void HideLoadingNative();
    /// Switches advertisements off for the rest of the run.
    void OnNoadsBuy();

    static void MaxLogAdjustRevenue(const std::string& adUnitId, const AdInfo& adInfo);
    static void AdmobLogAdjustRevenue(const AdValue& adValue, const AdapterResponseInfo& loadedAdapterResponseInfo);

    void OnUpdate() override;

private:
    bool AreAdsOn() const { return ShouldShowAds && AdController; }
    void Forward(void (AdMediation::*request)());
    Routine ShowInterstitialWithNotice();

    bool Isset = false;
};

}  // namespace Rubbleyard
