#pragma once

#include <nlohmann/json.hpp>

#include "content/ui/Widgets.h"
#include "engine/host/Host.h"
#include "game/ads/AdManager.h"
#include "play/PlayTest.h"
#include "services/local/EventFile.h"
#include "services/local/LocalSdks.h"
#include "services/local/ServiceConditions.h"

namespace Rubbleyard {

/// Plays with advertisements on.
class Ads : public PlayTest {
protected:
    /// For a player who has answered the consent form before.
    void StartWithAds(RunDesc desc) {
        desc.ads = true;
        desc.preferences[std::string(ConsentKey)] = 1;
        Start(std::move(desc));
    }

    static ServiceConditions& Conditions() { return Use<ServiceConditions>(); }
    static AdManager& Manager() { return *AdManager::Instance(); }

    /// The parameters of each line of the events file that tells of this event.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::istringstream file(DataFiles().ReadText(EventFile::Name).value_or(""));
        for (std::string line; std::getline(file, line);) {
            const auto record = nlohmann::json::parse(line);
            if (record.at("event") == name) found.push_back(record.at("parameters"));
        }
        return found;
    }

    /// Starts in a scene of two buttons, "Reward" and "Marked", and waits until every advertisement has loaded.
    void Begin(RunDesc desc = {}) {
        answers.clear();
        desc.build = [this] {
            SceneObject& canvas = Ui::CreateCanvas("Buttons", Theme::Order::Hud);
            UiButton& reward = Ui::AddTextButton(canvas, "Reward", UiBox::At(Anchor::Left, {200, 0}, Vec2(200)), {});
            reward.onClick.Add(reward,
                               [this] { Manager().ShowReward([this](bool earned) { answers.push_back(earned); }); });
            UiButton& marked = Ui::AddTextButton(canvas, "Marked", UiBox::At(Anchor::Right, {-200, 0}, Vec2(200)), {});
            marked.onClick.Add(Manager(), &AdManager::ShowInterstitialDefault);
        };
        StartWithAds(std::move(desc));
        Wait(2);
    }

    void BeginWithRemoteConfig(const std::string& text) { Begin({.files = {{std::string(RemoteConfigFile), text}}}); }

    /// Taps the marked button every ten seconds, and says how many of those passed before an interstitial came.
    int TapsUntilInterstitial() {
        int taps = 0;
        for (; taps < 20 && !IsVisible("Ad notice"); ++taps) {
            Wait(10);
            Tap("Marked");
        }
        WaitFor("Close ad");
        Tap("Close ad");
        Wait(1);
        return taps;
    }

    /// The whole seconds between the next failed loads of a format.
    std::vector<long> RetryGaps(AdFormat format, std::size_t count) {
        const Referent listener;
        std::vector<double> failures;
        Use<MediationSdk>().EventsOf(format).loadFailed.Add(listener, [&] { failures.push_back(Time::Now()); });
        WaitUntil([&] { return failures.size() > count; }, 300);
        std::vector<long> gaps;
        for (std::size_t i = 0; i < count; ++i) {
            gaps.push_back(std::lround(failures[i + 1] - failures[i] - Conditions().adLoadTime));
        }
        return gaps;
    }

    void LeaveAndComeBack() {
        Use<Host>().SetInForeground(false);
        Use<Host>().SetInForeground(true);
        RunFrames(3);
    }

    /// To the button "Reward".
    std::vector<bool> answers;
};

}  // namespace Rubbleyard
