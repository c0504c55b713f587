#pragma once

#include "engine/scene/SceneObject.h"
#include "services/MobileAdsSdk.h"

namespace Rubbleyard {

/// Shows the app-open advertisement if it loads while the opening bar runs, and whenever the app comes back.
class AppOpenAdController final : public Component {
public:
    /// The ad unit in use.
    std::string _adUnitId;
    std::string _adUnitIdAndroid;
    std::string _adUnitIdIOS;

    /// A load that fails is not tried again.
    void LoadAd();
    void ShowAd();
    void DestroyAd();
    void LogResponseInfo() const;

    void OnCreate() override;

private:
    bool CanShow() const { return _appOpenAd && _appOpenAd->CanShow(); }
    void OnLoadAnswer(std::shared_ptr<AppOpenAd> ad, const ServiceError& error);
    void ListenTo(AppOpenAd& ad);
    void OnAppStateChanged(AppState state);

    static constexpr double TIMEOUT = 4 * 60 * 60;
    /// In real seconds. A held advertisement is shown past this time too, since nothing would load another.
    double _expireTime = 0;
    std::shared_ptr<AppOpenAd> _appOpenAd;
};

}  // namespace Rubbleyard
