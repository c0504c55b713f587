#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace Rubbleyard {

/// The room that the game leaves for advertisements.
struct AdLayout {
    /// The sort order of their canvases.
    int sortOrder = 0;
    /// In canvas units.
    Vec2 bannerSize;
};

/// Gives the current world every SDK of this folder, each reached from then on as `Use<T>()`.
void InstallServices(const AdLayout& layout);

/// What identifies the game to the SDKs.
struct ServiceKeys {
    /// A secret: never log it.
    std::string mediationSdkKey;
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;
    std::string mediationAppOpenUnit;
    std::string appOpenUnit;
    std::string nativeOverlayUnit;
    std::string attributionAppToken;
    std::string adRevenueToken;
    std::string fiveMinutesToken;
    std::string tenMinutesToken;
    std::string fifteenMinutesToken;
};

/// Reads Config/services.json of the app package. What that lacks stays empty, with a warning.
ServiceKeys LoadServiceKeys();

}  // namespace Rubbleyard
