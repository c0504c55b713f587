/*
 * Plays ad mediation with one slot for each format, which goes from empty through loading to ready
 * and back to empty when its ad is shown. A load takes the simulated time and then raises success
 * or failure. Showing passes a view description to the full-screen presenter, whose callbacks
 * raise the slot's events. The banner is a single object, visible while it is both wanted and
 * loaded.
 */
#include <array>

#include "engine/base/Log.h"
#include "services/local/HouseAds.h"
#include "services/local/LocalSdks.h"
#include "services/local/ServiceConditions.h"

namespace Rubbleyard {
namespace {

struct FormatFacts {
    const char* name;
    const char* viewName;
    const char* title;
    /// Made up, so that the revenue reports have something to carry.
    double revenue;
};

// The format's enum value is the index here and in `slots`, so the rows must keep the order of
// AdFormat.
constexpr std::array<FormatFacts, 4> Formats{{
    {"BANNER", "", "", 0.0004},
    {"INTER", "Interstitial ad", "INTERSTITIAL ADVERTISEMENT", 0.006},
    {"REWARDED", "Rewarded ad", "REWARDED ADVERTISEMENT", 0.012},
    {"APPOPEN", "App-open ad", "APP-OPEN ADVERTISEMENT", 0.004},
}};

/// Serves one ad unit for each format.
class LocalMediation final : public MediationSdk {
public:
    void SetSdkKey(const std::string& key) override { hasKey = !key.empty(); }
    void SetUserId(const std::string& id) override { userId = id; }

    void Initialize() override {
        if (!hasKey) return Log::Warning("The ad-mediation SDK has no key and stays off.");
        AnswerLater([this] { onInitialized.Raise(); });
    }

    void ShowDebugger() override {
        Log::Info("Ad mediation for {}: the one network is {}.", userId, House::NetworkName);
    }

    AdEvents& EventsOf(AdFormat format) override { return SlotOf(format).events; }

    void CreateBanner(const std::string& /*adUnit*/) override {
        if (banner) return;
        banner = House::CreateBanner([this] { EventsOf(AdFormat::Banner).clicked.Raise(); });
        // The load may have finished, or the banner been asked for, before the object existed, so
        // its visibility is worked out at once.
        RefreshBanner();
    }

    void ShowBanner(const std::string& /*adUnit*/) override {
        bannerWanted = true;
        RefreshBanner();
    }

    void HideBanner(const std::string& /*adUnit*/) override {
        bannerWanted = false;
        RefreshBanner();
    }

    void Load(AdFormat format, const std::string& adUnit) override {
        Slot& slot = SlotOf(format);
        // A load is ignored, without any event, while another is running or an ad is waiting; the
        // slot keeps the ad unit of the first call.
        if (slot.state != State::Empty) return;
        slot.state = State::Loading;
        slot.adUnit = adUnit;
        // The load time is read now but `noFill` only when the wait is over, so a change in
        // between still counts. The slot reference stays valid because the array never moves its
        // elements.
        AnswerAfter(Use<ServiceConditions>().adLoadTime, [this, &slot] {
            const bool filled = !slot.adUnit.empty() && !Use<ServiceConditions>().noFill;
            slot.state = filled ? State::Ready : State::Empty;
            // The state must be set before this and before the event, so that the banner and any
            // listener see the result of the load.
            RefreshBanner();
            (filled ? slot.events.loaded : slot.events.loadFailed).Raise();
        });
    }

    bool IsReady(AdFormat format, const std::string& adUnit) const override {
        const Slot& slot = slots[static_cast<std::size_t>(format)];
        // An ad loaded for one unit does not count for another: a slot filled for "a" is not ready
        // for "b".
        return slot.state == State::Ready && slot.adUnit == adUnit;
    }

    void Show(AdFormat format, const std::string& adUnit) override {
        Slot& slot = SlotOf(format);
        const bool ready = IsReady(format, adUnit);
        // The ad is used up even if displaying it then fails, so the slot can load again and one
        // ad is not shown twice.
        if (ready) slot.state = State::Empty;
        if (ready && !Use<ServiceConditions>().displayFailure) {
            House::PresentFullScreen(ViewOf(format));
        } else {
            AnswerSoon([&slot] { slot.events.displayFailed.Raise(); });
        }
    }

private:
    enum class State { Empty, Loading, Ready };

    struct Slot {
        AdEvents events;
        std::string adUnit;
        State state = State::Empty;
    };

    Slot& SlotOf(AdFormat format) { return slots[static_cast<std::size_t>(format)]; }
    static const FormatFacts& FactsOf(AdFormat format) { return Formats[static_cast<std::size_t>(format)]; }

    House::FullScreenDesc ViewOf(AdFormat format) {
        // The view's callbacks refer to the slot's events inside this object, which must therefore
        // outlive the view.
        const AdEvents& events = EventsOf(format);
        House::FullScreenDesc view{.name = FactsOf(format).viewName,
                                   .title = FactsOf(format).title,
                                   .onOpened = [this, format] { CountImpression(format); },
                                   .onClicked = [&events] { events.clicked.Raise(); },
                                   .onClosed = [&events] { events.hidden.Raise(); }};
        if (format == AdFormat::Rewarded) view.onWatched = [&events] { events.rewardReceived.Raise(); };
        return view;
    }

    void CountImpression(AdFormat format) {
        const Slot& slot = SlotOf(format);
        slot.events.displayed.Raise();
        slot.events.revenuePaid.Raise(slot.adUnit,
                                      {FactsOf(format).revenue, House::NetworkName, slot.adUnit, FactsOf(format).name});
    }

    void RefreshBanner() {
        if (!banner) return;
        banner->SetShown(bannerWanted && SlotOf(AdFormat::Banner).state == State::Ready);
        // The exchange runs only when the banner is visible, so the impression is counted at the
        // first showing and not again after a hide and a show.
        if (banner->IsShown() && !std::exchange(bannerSeen, true))
            AnswerSoon([this] { CountImpression(AdFormat::Banner); });
    }

    std::array<Slot, Formats.size()> slots;
    bool hasKey = false;
    std::string userId;
    Ref<SceneObject> banner;
    bool bannerWanted = false;
    bool bannerSeen = false;
};

}  // namespace

std::unique_ptr<MediationSdk> MakeLocalMediation() {
    return std::make_unique<LocalMediation>();
}

}  // namespace Rubbleyard
