/*
 * Installs the local version of each SDK in the current world, and reads the game's service keys
 * from a JSON file in the app package.
 */
#include "services/Services.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Package.h"
#include "services/local/AdStage.h"
#include "services/local/LocalSdks.h"

namespace Rubbleyard {

void InstallServices(const AdLayout& layout) {
    // The house advertisements look the stage up through Use, so it has to be installed before one
    // of them is shown.
    Install(std::make_unique<AdStage>(layout));
    Install(MakeLocalMediation());
    Install(MakeLocalMobileAds());
    Install(MakeLocalConsent());
    Install(MakeLocalRemoteConfig());
    Install(MakeLocalAnalytics());
    Install(MakeLocalAttribution());
}

ServiceKeys LoadServiceKeys() {
    constexpr std::string_view Path = "Config/services.json";
    // The last argument turns exceptions off: text that is not JSON gives a discarded value, on
    // which find() returns end(), so each key is then warned about and left empty.
    const auto file = nlohmann::json::parse(Package().ReadText(Path).value_or(""), nullptr, false);
    const auto text = [&](const char* name) {
        const auto entry = file.find(name);
        // A number or a null under the name counts as missing too.
        if (entry != file.end() && entry->is_string()) return entry->get<std::string>();
        Log::Warning("{} has no text named {}.", Path, name);
        return std::string();
    };
    // Designated initialisers have to follow the order in which ServiceKeys declares its members.
    return {.mediationSdkKey = text("mediation_sdk_key"),
            .bannerUnit = text("banner_unit"),
            .interstitialUnit = text("interstitial_unit"),
            .rewardedUnit = text("rewarded_unit"),
            .mediationAppOpenUnit = text("mediation_app_open_unit"),
            .appOpenUnit = text("app_open_unit"),
            .nativeOverlayUnit = text("native_overlay_unit"),
            .attributionAppToken = text("attribution_app_token"),
            .adRevenueToken = text("ad_revenue_token"),
            .fiveMinutesToken = text("five_minutes_token"),
            .tenMinutesToken = text("ten_minutes_token"),
            .fifteenMinutesToken = text("fifteen_minutes_token")};
}

}  // namespace Rubbleyard
