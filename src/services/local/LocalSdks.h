#pragma once

#include <memory>
#include <string_view>

#include "services/AnalyticsSdk.h"
#include "services/AttributionSdk.h"
#include "services/ConsentSdk.h"
#include "services/MediationSdk.h"
#include "services/MobileAdsSdk.h"
#include "services/RemoteConfigSdk.h"

// Stand-ins for the SDKs that work on this machine alone and never touch the network.

namespace Rubbleyard {

/// Read from the data folder or, if that has none, from Config/ in the app package.
inline constexpr std::string_view RemoteConfigFile = "remote_config.json";
/// The preference that holds the answer to the consent form: 1 for yes.
inline constexpr std::string_view ConsentKey = "Ad Consent";

std::unique_ptr<MediationSdk> MakeLocalMediation();
std::unique_ptr<MobileAdsSdk> MakeLocalMobileAds();
std::unique_ptr<ConsentSdk> MakeLocalConsent();
std::unique_ptr<RemoteConfigSdk> MakeLocalRemoteConfig();
std::unique_ptr<AnalyticsSdk> MakeLocalAnalytics();
std::unique_ptr<AttributionSdk> MakeLocalAttribution();

}  // namespace Rubbleyard
