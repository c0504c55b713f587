#pragma once

#include "game/ads/AdMediation.h"
#include "game/ads/MaxAdHolder.h"

namespace Rubbleyard {

class MaxReward final : public MaxAdHolder {
public:
    /// The ad unit in use.
    std::string RewardedAdUnitId;
    std::string RewardedAdUnitIdAndroid;
    std::string RewardedAdUnitIdIOS;
    /// Called after each reward, if set.
    std::function<void()> RewardedComplete;
    /// The request that has yet to be answered.
    RewardCallback rewardAction;

    void InitializeRewardedAds();
    /// With none ready, it answers false at once and starts a load.
    void ShowReward(RewardCallback success);

private:
    void LoadRewardedAd();
    void Answer(bool earned);
    void OnLoaded();
    void OnLoadFailed();
    void OnDisplayed();
    void OnDisplayFailed();
    void OnRewardReceived();
    void OnHidden();

    int rewardedRetryAttempt = 0;
};

}  // namespace Rubbleyard
