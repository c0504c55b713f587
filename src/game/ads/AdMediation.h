#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// The answer to a request for a rewarded advertisement: true when the reward is to be granted.
/// It may come much later, so it must capture `Ref`s and check them.
using RewardCallback = std::function<void(bool)>;

/// What `AdManager` asks of an advertising SDK.
class AdMediation : public Component {
public:
    /// The latest rewarded request.
    RewardCallback rewardSuccess;

    virtual void Initialize() {}
    virtual void ShowInterstitial() {}
    virtual void ShowAoa() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowReward(RewardCallback success) { rewardSuccess = std::move(success); }
};

}  // namespace Rubbleyard
