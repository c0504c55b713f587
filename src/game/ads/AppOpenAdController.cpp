/*
 * Keeps at most one app-open advertisement and runs it through a cycle. `LoadAd` asks for one,
 * `OnLoadAnswer` stores it and attaches the listeners, and closing it after it was shown calls
 * `LoadAd` again. It is shown on arrival while the opening bar runs, and otherwise when the app
 * returns to the foreground.
 */
#include "game/ads/AppOpenAdController.h"

#include "engine/scene/Time.h"
#include "game/ads/AdManager.h"
#include "game/ads/Constant.h"
#include "game/core/EventData.h"
#include "game/shell/Loading.h"

namespace Rubbleyard {

void AppOpenAdController::OnCreate() {
    Use<MobileAdsSdk>().onAppStateChanged.Add(*this, &AppOpenAdController::OnAppStateChanged);
}

void AppOpenAdController::LoadAd() {
    _adUnitId = _adUnitIdAndroid;
    // From here until the answer arrives nothing is held, so `CanShow` is false and a return to
    // the app shows nothing.
    DestroyAd();
    Log::Info("Loading app open ad.");
    Use<MobileAdsSdk>().LoadAppOpen(_adUnitId, {*this, &AppOpenAdController::OnLoadAnswer});
}

void AppOpenAdController::ShowAd() {
    if (!CanShow()) return Log::Error("App open ad is not ready yet.");
    Log::Info("Showing app open ad.");
    _appOpenAd->Show();
}

void AppOpenAdController::DestroyAd() {
    if (!_appOpenAd) return;
    Log::Info("Destroying app open ad.");
    // The member is emptied before `Destroy` runs, so code that runs during the call finds no
    // advertisement to show.
    std::exchange(_appOpenAd, nullptr)->Destroy();
}

void AppOpenAdController::LogResponseInfo() const {
    if (_appOpenAd) Log::Write(LogLevel::Info, _appOpenAd->ResponseInfo().adSourceName);
}

void AppOpenAdController::OnLoadAnswer(std::shared_ptr<AppOpenAd> ad, const ServiceError& error) {
    if (error) return Log::Error("App open ad failed to load an ad with error : {}", *error);
    if (!ad) return Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");

    EventBus::DispatchEvent(Constant::AOA_LOADED);
    _expireTime = Time::RealNow() + TIMEOUT;
    _appOpenAd = std::move(ad);
    // Has to come before `ShowAd` below: without the listener for closing, no next advertisement
    // would be loaded.
    ListenTo(*_appOpenAd);
    if (Loading::Exists() && Loading::Instance()->isLoadingOpen) {
        Loading::Instance()->OnAOALoaded();
        ShowAd();
    }
}

void AppOpenAdController::ListenTo(AppOpenAd& ad) {
    // The reference to `ad` holds because the handler is kept in that advertisement's own event.
    ad.onPaid.Add(*this, [&ad](const AdValue& paid) {
        Log::Info("App open ad paid {} {}.", paid.value, paid.currencyCode);
        AdManager::AdmobLogAdjustRevenue(paid, ad.ResponseInfo());
    });
    ad.onImpression.Add(*this, [] { Log::Info("App open ad recorded an impression."); });
    ad.onClicked.Add(*this, [] { Log::Info("App open ad was clicked."); });
    ad.onOpened.Add(*this, [] { Log::Info("App open ad full screen content opened."); });
    ad.onClosed.Add(*this, [this] {
        Log::Info("App open ad full screen content closed.");
        LoadAd();
    });
    // The advertisement stays in `_appOpenAd`, so the next return to the foreground tries it again
    // if `CanShow` still holds.
    ad.onOpenFailed.Add(*this, [](const std::string& error) {
        Log::Error("App open ad failed to open full screen content with error : {}", error);
    });
}

void AppOpenAdController::OnAppStateChanged(AppState state) {
    Log::Info("App State changed to : {}", state == AppState::Foreground ? "Foreground" : "Background");
    // `CanShow` is tested here too, so that a return with nothing loaded is not logged as an error
    // by `ShowAd`.
    if (state == AppState::Foreground && CanShow()) ShowAd();
}

}  // namespace Rubbleyard
