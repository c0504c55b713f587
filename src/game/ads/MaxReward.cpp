/*
 * Keeps a rewarded advertisement loaded and carries the caller's callback from ShowReward to the
 * SDK's answer. The callback waits in rewardAction while the advertisement is shown, and Answer
 * passes it true when a reward is received or false when the display fails. A failed display, a
 * hidden advertisement and a request that found none ready all start a new load, and failed loads
 * are retried after a growing delay.
 */
#include "game/ads/MaxReward.h"

#include "engine/base/Log.h"
#include "game/ads/Constant.h"
#include "game/ads/GoogleFirebase.h"
#include "game/core/EventData.h"

namespace Rubbleyard {

void MaxReward::InitializeRewardedAds() {
    RewardedAdUnitId = RewardedAdUnitIdAndroid;
    AdEvents& events = Sdk().EventsOf(AdFormat::Rewarded);
    events.loaded.Add(*this, &MaxReward::OnLoaded);
    events.loadFailed.Add(*this, &MaxReward::OnLoadFailed);
    events.displayed.Add(*this, &MaxReward::OnDisplayed);
    events.displayFailed.Add(*this, &MaxReward::OnDisplayFailed);
    events.rewardReceived.Add(*this, &MaxReward::OnRewardReceived);
    events.hidden.Add(*this, &MaxReward::OnHidden);
    events.clicked.Add(*this, [] { GoogleFirebase::instance->RewardClicked(); });
    events.revenuePaid.Add(*this, [](const std::string& adUnitId, const AdInfo& adInfo) {
        Log::Error("MaxSDK Rewarded ad revenue paid");
        ReportRevenue(adUnitId, adInfo);
    });
    LoadRewardedAd();
}

void MaxReward::ShowReward(RewardCallback success) {
    if (Sdk().IsReady(AdFormat::Rewarded, RewardedAdUnitId)) {
        rewardAction = std::move(success);
        ShowInPlaceOfBanner(AdFormat::Rewarded, RewardedAdUnitId);
        return;
    }
    // This callback never enters rewardAction, so a request still waiting there isn't touched.
    if (success) success(false);
    LoadRewardedAd();
}

void MaxReward::LoadRewardedAd() {
    Sdk().Load(AdFormat::Rewarded, RewardedAdUnitId);
}

void MaxReward::Answer(bool earned) {
    // Emptied before the call: a second answer finds nothing to call, and a callback that asks for
    // another advertisement can store its request without having it wiped afterwards.
    if (const RewardCallback request = std::exchange(rewardAction, nullptr)) request(earned);
}

void MaxReward::OnLoaded() {
    rewardedRetryAttempt = 0;
    EventBus::DispatchEvent(Constant::REWARD_LOADED);
}

void MaxReward::OnLoadFailed() {
    // Grows from 2 seconds at the first failure to 64 from the sixth, until OnLoaded sets the
    // count back to 0.
    CallLater(&MaxReward::LoadRewardedAd, RetryDelay(++rewardedRetryAttempt));
    GoogleFirebase::instance->RewardFaild();
}

void MaxReward::OnDisplayed() {
    EventBus::DispatchEvent(Constant::REWARD_OPEN);
    GoogleFirebase::instance->ShowReward();
}

void MaxReward::OnDisplayFailed() {
    LoadRewardedAd();
    Answer(false);
    EventBus::DispatchEvent(Constant::REWARD_CLOSED);
    // The banner made way for an advertisement that never came.
    RestoreBannerLater();
}

void MaxReward::OnRewardReceived() {
    Answer(true);
    if (RewardedComplete) RewardedComplete();
    EventBus::DispatchEvent(Constant::REWARD_CLOSED);
    RestoreBannerLater();
}

void MaxReward::OnHidden() {
    LoadRewardedAd();
    RestoreBannerLater();
    EventBus::DispatchEvent(Constant::REWARD_CLOSED);
}

}  // namespace Rubbleyard
