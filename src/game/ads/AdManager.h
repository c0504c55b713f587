#pragma once

#include "game/ads/AdMediation.h"
#include "game/core/Singleton.h"

namespace Rubbleyard {

/// The game's one way to advertisements; it outlives every scene. While it has no mediation, they count as off.
class AdManager : public Singleton<AdManager> {
public:
    /// The active mediation.
    Ref<AdMediation> AdController;
    /// The notice shown around a paced interstitial.
    Ref<SceneObject> adNotification;
    /// The least time between paced interstitials, in seconds.
    float InterstitialInterval = 45;
    bool ShouldShowAds = true;
    /// The time since the last paced interstitial.
    float deltaInterstitial = 0;
    /// The extra wait before the first paced interstitial.
    float InterstitialShowFirstOffset = 15;

    /// Answers at most once: true when the reward is earned, and at once when advertisements are off; false when none
    /// can be shown. A player who closes the advertisement early gets no answer.
    void ShowReward(RewardCallback success);
    /// Shows a notice and then an interstitial, if enough time has passed since the last.
    void ShowInterstitialDefault();
    void ShowBanner();
    void HideBanner();
    /// The native advertisement of the loading screen.
    void ShowLoadingNative() {}
    void HideLoadingNative() {}
};

}  // namespace Rubbleyard
