#pragma once

#include "game/ads/MaxAdHolder.h"

namespace Rubbleyard {

class MaxInterstitial final : public MaxAdHolder {
public:
    /// The ad unit in use.
    std::string InterstitialAdUnitId;
    std::string InterstitialAdUniAndroid;
    std::string InterstitialAdUniIOS;

    void InitializeInterstitialAds();
    /// With none ready, it only starts a load.
    void ShowInterstitial();

private:
    void LoadInterstitial();
    void OnLoaded();
    void OnLoadFailed();
    void OnDisplayed();
    void OnDisplayFailed();
    void OnHidden();

    int interstitialRetryAttempt = 0;
};

}  // namespace Rubbleyard
