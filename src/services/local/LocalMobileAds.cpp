/*
 * Hands out app-open and native overlay ads as shared objects through a delayed load reply; a
 * failed load gives a null ad and a reason. Both kinds share a base whose callbacks report clicks,
 * closing, impressions and payment. An app-open ad can be presented once, while a native ad is
 * rendered first and can then be hidden and shown repeatedly. Foreground changes of the host are
 * passed on as app states.
 */
#include "engine/host/Host.h"
#include "engine/render/Display.h"
#include "services/local/HouseAds.h"
#include "services/local/LocalSdks.h"
#include "services/local/ServiceConditions.h"

namespace Rubbleyard {
namespace {

/// Made up, so that the revenue reports have something to carry.
constexpr std::int64_t MillionthsPaid = 2500;

// The ad must already belong to a shared pointer when a callback is made, because shared_from_this
// throws otherwise. The loaders meet this by using make_shared.
template <class Kind>
class HouseAd : public Kind, public std::enable_shared_from_this<HouseAd<Kind>> {
public:
    AdapterResponseInfo ResponseInfo() const override { return {House::NetworkName}; }

protected:
    /// A callback that keeps the advertisement alive, since a listener may well replace it.
    std::function<void()> Raising(Event<> MobileAd::*event) {
        // The member pointer picks the event, so one function serves clicks and closing alike.
        return [self = this->shared_from_this(), event] { (*self.*event).Raise(); };
    }

    std::function<void()> CountingImpression() {
        // Opening, impression and payment are raised in this order. The payment of 2500 millionths
        // comes to 0.0025 dollars.
        return [self = this->shared_from_this()] {
            self->onOpened.Raise();
            self->onImpression.Raise();
            self->onPaid.Raise({MillionthsPaid, "USD"});
        };
    }
};

class HouseAppOpenAd final : public HouseAd<AppOpenAd> {
public:
    bool CanShow() const override { return !usedUp; }
    // This only marks the ad as used; a view already on screen is not taken down.
    void Destroy() override { usedUp = true; }

    void Show() override {
        // The exchange comes first, so a failed attempt uses the ad up as well. A second call
        // reports a failure instead of presenting the ad again.
        if (std::exchange(usedUp, true) || Use<ServiceConditions>().displayFailure) {
            return AnswerSoon([self = shared_from_this()] { self->onOpenFailed.Raise("Display failure"); });
        }
        House::PresentFullScreen({.name = "App-open ad",
                                  .title = "APP-OPEN ADVERTISEMENT",
                                  .onOpened = CountingImpression(),
                                  .onClicked = Raising(&MobileAd::onClicked),
                                  .onClosed = Raising(&MobileAd::onClosed)});
    }

private:
    bool usedUp = false;
};

/// It has one look, whatever the style.
class HouseNativeAd final : public HouseAd<NativeOverlayAd> {
public:
    explicit HouseNativeAd(const NativeAdOptions& loadOptions) : options(loadOptions) {}

    void Render(const NativeTemplateStyle& /*style*/, ScreenCorner corner, Int2 size) override {
        // Rendering again replaces the earlier view, so an ad has one view at most.
        Destroy();
        // The size becomes a share of the window: 300 by 250 in a window of 1200 by 1000 gives
        // 0.25 by 0.25.
        const Vec2 share = Vec2(size) / Vec2(Use<Display>().WindowSize());
        view = House::CreateNativeOverlay(corner, share, options.adChoicesPlacement, Raising(&MobileAd::onClicked));
        // The impression belongs to the first rendering; later renderings, hiding and showing add
        // none.
        if (!std::exchange(seen, true)) AnswerSoon(CountingImpression());
    }

    void Show() override {
        if (view) view->Show();
    }

    void Hide() override {
        if (view) view->Hide();
    }

    bool IsShown() const override { return view && view->IsShown(); }

    void Destroy() override {
        // `view` is emptied before the object is destroyed, so a repeated call does nothing, and
        // neither do Show and Hide until the next rendering.
        if (view) std::exchange(view, nullptr)->Destroy();
    }

private:
    NativeAdOptions options;
    Ref<SceneObject> view;
    bool seen = false;
};

class LocalMobileAds final : public MobileAdsSdk, public Referent {
public:
    LocalMobileAds() {
        Use<Host>().onForegroundChanged.Add(*this, [this](bool foreground) {
            onAppStateChanged.Raise(foreground ? AppState::Foreground : AppState::Background);
        });
    }

    /// There is no other thread here.
    void RaiseEventsOnMainThread() override {}

    void Initialize(Reply<const InitializationStatus&> reply) override {
        AnswerLater([reply] { reply.Raise(std::vector<AdapterStatus>{{House::NetworkName, true}}); });
    }

    void LoadAppOpen(const std::string& adUnit, LoadReply<AppOpenAd> reply) override {
        Deliver<AppOpenAd>(adUnit, std::make_shared<HouseAppOpenAd>(), reply);
    }

    void LoadNativeOverlay(const std::string& adUnit, const NativeAdOptions& options,
                           LoadReply<NativeOverlayAd> reply) override {
        Deliver<NativeOverlayAd>(adUnit, std::make_shared<HouseNativeAd>(options), reply);
    }

private:
    template <class Ad>
    static void Deliver(const std::string& adUnit, std::shared_ptr<Ad> ad, const LoadReply<Ad>& reply) {
        // Everything is captured by value because the references end with this call, long before
        // the answer. A missing ad unit is reported ahead of a missing fill.
        AnswerAfter(Use<ServiceConditions>().adLoadTime, [adUnit, ad, reply] {
            if (adUnit.empty()) return reply.Raise(nullptr, "No ad unit");
            if (Use<ServiceConditions>().noFill) return reply.Raise(nullptr, "No fill");
            reply.Raise(ad, {});
        });
    }
};

}  // namespace

std::unique_ptr<MobileAdsSdk> MakeLocalMobileAds() {
    return std::make_unique<LocalMobileAds>();
}

}  // namespace Rubbleyard
