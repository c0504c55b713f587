#pragma once

#include "game/ads/MaxAdHolder.h"

namespace Rubbleyard {

class MaxBanner final : public MaxAdHolder {
public:
    /// The ad unit in use.
    std::string BannerAdUnitId;
    std::string BannerAdUnitAndroid;
    std::string BannerAdUnitIOS;
    bool isBannerDisplaying = false;

    void InitializeBannerAds();
    /// Does nothing in the splash scene.
    void ShowBanner();
    void HideBanner();

private:
    void LoadBanner();

    float reloadAttemp = 10;
};

}  // namespace Rubbleyard
