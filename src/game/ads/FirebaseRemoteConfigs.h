#pragma once

#include "game/core/Singleton.h"
#include "services/AnalyticsSdk.h"

namespace Rubbleyard {

/// Starts attribution and analytics, fetches the remote configuration and hands it to `AdManager`.
/// Nothing is tried again: after a failure the advertisements stay unconfigured, which counts as off.
class FirebaseRemoteConfigs final : public Singleton<FirebaseRemoteConfigs> {
public:
    std::string attributionAppToken;
    /// Set once the analytics SDK's dependencies are available.
    std::optional<AnalyticsApp> firebaseApp;
    bool ingame_ads_enable = false;

    void FetchDataAsync();

private:
    void OnInitialize() override;
    void OnDependenciesChecked(DependencyStatus status);
    void FetchComplete(bool finished);
    void ConfigureAds();
};

}  // namespace Rubbleyard
