#pragma once

#include "engine/scene/SceneObject.h"
#include "services/AnalyticsSdk.h"

namespace Rubbleyard {

struct AdInfo;

/// Sends the game's analytics and attribution events, and counts the play time for its milestones. The first one
/// outlives every scene, and a later one destroys its own object.
class GoogleFirebase final : public Component {
public:
    using Text = const std::string&;

    static inline Ref<GoogleFirebase> instance;

    std::string adRevenueToken;
    std::string fiveMinutesToken;
    std::string tenMinutesToken;
    std::string fifteenMinutesToken;
    /// Seconds of play in this run, up to the last milestone.
    float timeInFixed = 0;

    void Tracking5Min() const { TrackMilestone(fiveMinutesToken); }
    void Tracking10Min() const { TrackMilestone(tenMinutesToken); }
    void Tracking15Min() const { TrackMilestone(fifteenMinutesToken); }
    void LogAdjustRevenueEvent(double value, Text source) const;
    void LogFirebaseRevenue(Text adUnitId, const AdInfo& impressionData);

    // The names of events and properties are what the reports know them by, oddities included.
    void ShowIntersial() { Send("show_interstitial_ads"); }
    void InterClicked() { Send("InterClicked"); }
    void ShowIntersialFailded() { Send("ShowIntersialFailded"); }
    void IntersialSuccess(Text placement);
    void ShowReward() { Send("ShowReward"); }
    void ShowReward(Text rw_item);
    void RewardClicked() { Send("RewardClicked"); }
    void RewardFaild() { Send("RewardFaild"); }
    void RewardSuccess() { Send("RewardSuccess"); }
    void RewardSuccess(Text placement, Text result);
    void NativeApiCall() { Send("NativeApiCall"); }
    void NativeFailed(Text naviveID);
    void NativeClicked(Text naviveID);
    void NativeApiSuccess(Text naviveID);
    void StartMode(int mode);
    void ClickButton(Text name);
    void ButtonClicked(Text buttonName);
    void UIAppear(Text screenName, Text popupName);
    void UsedByUser(Text itemName);
    void ItemUnlocked(Text itemName, Text itemLevel, Text itemLevelName);
    void LevelPassed(Text level, int time_spent);
    void LevelFailed(Text level, int time_spent);

    void setMaxLevel(int maxLevel) { SetUserProperty("level_max", std::to_string(maxLevel)); }
    void setLastLevel(int lastLevel) { SetUserProperty("level_max", std::to_string(lastLevel)); }
    void lastPlacement(Text last_placement) { SetUserProperty("last_placement", last_placement); }
    void totalIntertisal(int total) { SetUserProperty("total_interstitial_ads", std::to_string(total)); }
    void total_rewarded_ads(int total) { SetUserProperty("total_rewarded_ads", std::to_string(total)); }

    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    static void Send(std::string_view event, const EventParameters& parameters = {});
    static void SetUserProperty(std::string_view propertyName, std::string_view propertyValue);
    static void TrackMilestone(Text token);

    bool hasLog5 = false;
    bool hasLog10 = false;
    bool hasLog15 = false;
};

}  // namespace Rubbleyard
