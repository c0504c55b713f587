/*
 * Sends the game's analytics events, and the play-time and revenue events for attribution. One
 * instance lives on across scenes and is reached through `instance`. The methods named after game
 * events wrap their arguments in named parameters and pass them to `Send`, while `OnFixedUpdate`
 * reports the milestones by itself.
 */
#include "game/ads/GoogleFirebase.h"

#include <charconv>

#include "engine/scene/Time.h"
#include "services/AttributionSdk.h"
#include "services/MediationSdk.h"

namespace Rubbleyard {
namespace {

constexpr float Minute = 60;

/// With a decimal point and no exponent, whatever the locale.
std::string DecimalText(double value) {
    // Written in full, a double can need more than 300 characters: 1e308 takes 309.
    constexpr std::size_t LongestText = 400;
    std::array<char, LongestText> text{};
    // Without a precision, `to_chars` writes the shortest digits that read back as the same
    // double. A value that was once a float shows its rounding: 0.1f gives 0.10000000149011612.
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr};
}

}  // namespace

void GoogleFirebase::OnCreate() {
    // A later copy, such as one that a reloaded scene brings, removes its whole object and leaves
    // `instance` as it was.
    if (instance) return Object().Destroy();
    instance = this;
    Object().MakePersistent();
}

void GoogleFirebase::OnFixedUpdate() {
    // After the last milestone there is nothing left to count.
    if (hasLog15) return;
    timeInFixed += Time::PhysicsStep;
    // `exchange` sets the flag and returns its old value, so each milestone is sent once. The time
    // has to be tested first: the other way round, the first step would set the flag and the
    // milestone would be lost.
    if (timeInFixed > 5 * Minute && !std::exchange(hasLog5, true)) Tracking5Min();
    if (timeInFixed > 10 * Minute && !std::exchange(hasLog10, true)) Tracking10Min();
    if (timeInFixed > 15 * Minute && !std::exchange(hasLog15, true)) Tracking15Min();
}

void GoogleFirebase::TrackMilestone(Text token) {
    // The token both selects the event and travels along as a parameter.
    Use<AttributionSdk>().TrackEvent({token, {{"event_token", token}}});
}

void GoogleFirebase::LogAdjustRevenueEvent(double value, Text source) const {
    // The amount goes as text here, unlike in `LogFirebaseRevenue`, which sends it as a number.
    Use<AttributionSdk>().TrackEvent(
        {adRevenueToken,
         {{"revenue_source", source}, {"event_token", adRevenueToken}, {"revenue_amount", DecimalText(value)}}});
}

void GoogleFirebase::LogFirebaseRevenue(Text /*adUnitId*/, const AdInfo& impressionData) {
    Send("ad_impression", {{"ad_platform", "AppLovin"},
                           {"ad_source", impressionData.networkName},
                           {"ad_unit_name", impressionData.adUnitIdentifier},
                           {"ad_format", impressionData.adFormat},
                           {"value", impressionData.revenue},
                           {"currency", "USD"}});
}

void GoogleFirebase::IntersialSuccess(Text placement) {
    Send("interstitial_ads_success", {{"placement", placement}});
}

void GoogleFirebase::ShowReward(Text rw_item) {
    Send("show_rewarded_ads", {{"rw_item", rw_item}});
}

void GoogleFirebase::RewardSuccess(Text placement, Text result) {
    Send("rewarded_ads_success", {{"placement", placement}, {"result", result}});
}

void GoogleFirebase::NativeFailed(Text naviveID) {
    Send("NativeFailed", {{"loadFaile", naviveID}});
}

void GoogleFirebase::NativeClicked(Text naviveID) {
    Send("NativeClicked", {{"Click", naviveID}});
}

void GoogleFirebase::NativeApiSuccess(Text naviveID) {
    Send("NativeApiSuccess", {{"Success", naviveID}});
}

void GoogleFirebase::StartMode(int mode) {
    // Goes as an integer, whereas `LevelPassed` and `LevelFailed` send the time as text, so 90
    // becomes "90".
    Send("start_mode", {{"mapId", std::int64_t{mode}}});
}

void GoogleFirebase::ClickButton(Text name) {
    Send("start_mode", {{"buttonName", name}});
}

void GoogleFirebase::ButtonClicked(Text buttonName) {
    Send("buttonClicked", {{"buttonName", buttonName}});
}

void GoogleFirebase::UIAppear(Text screenName, Text popupName) {
    Send("ui_appear", {{"screen_name", screenName}, {"name", popupName}});
}

void GoogleFirebase::UsedByUser(Text itemName) {
    Send("usedByUser", {{"item_name", itemName}});
}

void GoogleFirebase::ItemUnlocked(Text itemName, Text itemLevel, Text itemLevelName) {
    Send("ItemUnlocked", {{"itemName", itemName}, {"itemlevel", itemLevel}, {"itemLevelName", itemLevelName}});
}

void GoogleFirebase::LevelPassed(Text level, int time_spent) {
    Send("level_passed", {{"level", level}, {"time_spent", std::to_string(time_spent)}});
}

void GoogleFirebase::LevelFailed(Text level, int time_spent) {
    Send("level_failed ", {{"level", level}, {"time_spent", std::to_string(time_spent)}});
}

// Reports are grouped by the names of events and parameters, so a changed spelling starts a new
// series apart from the old data.
void GoogleFirebase::Send(std::string_view event, const EventParameters& parameters) {
    Use<AnalyticsSdk>().LogEvent(event, parameters);
}

void GoogleFirebase::SetUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    // Unlike an event's parameters, a user property stays set and applies to the events that
    // follow.
    Use<AnalyticsSdk>().SetUserProperty(propertyName, propertyValue);
    Log::Info("User property '{}' set to '{}'.", propertyName, propertyValue);
}

}  // namespace Rubbleyard
