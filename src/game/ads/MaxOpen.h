#pragma once

#include "game/ads/MaxAdHolder.h"

namespace Rubbleyard {

/// The ad-mediation SDK's app-open format. The game starts `AppOpenAdController` instead.
class MaxOpen final : public MaxAdHolder {
public:
    /// The ad unit in use.
    std::string AppOpenAdUnitId;
    std::string AppOpenAdUnitIddAndroid;
    std::string AppOpenAdUnitIdIOS;

    void InitializeAppOpenAds();
    void LoadAppOpenAds();
    void ShowAppOpenAds();
    /// This holder never shows one of its own accord.
    void ShowAdIfReady() {}

private:
    void OnLoaded();
    void OnHidden();
};

}  // namespace Rubbleyard
