/*
 * Loads, holds and shows a single native overlay advertisement. LoadAd destroys the held one and
 * asks for another, and OnLoadAnswer keeps what arrives without showing it, so ShowAd has to be
 * called once it is there. A click loads a replacement.
 */
#include "game/ads/NativeOverlayAdController.h"

#include "engine/render/Display.h"
#include "game/ads/AdManager.h"

namespace Rubbleyard {

void NativeOverlayAdController::LoadAd() {
    if (!enablenative) return;
    _adUnitId = _adUnitIdAndroid;
    DestroyAd();
    Use<MobileAdsSdk>().LoadNativeOverlay(_adUnitId, Option, {*this, &NativeOverlayAdController::OnLoadAnswer});
}

void NativeOverlayAdController::ShowAd() {
    if (enablenative && _nativeOverlayAd) {
        _nativeOverlayAd->Show();
    } else {
        LoadAd();
    }
}

void NativeOverlayAdController::HideAd() {
    if (enablenative && _nativeOverlayAd) _nativeOverlayAd->Hide();
}

void NativeOverlayAdController::RenderAd() {
    if (!enablenative || !_nativeOverlayAd) return;
    const Int2 screen = Use<Display>().WindowSize();
    // Half the width and the full height: a window of 1920 by 1080 gives 960 by 1080.
    _nativeOverlayAd->Render(Style, ScreenCorner::BottomLeft, {screen.x / 2, screen.y});
}

void NativeOverlayAdController::DestroyAd() {
    if (_nativeOverlayAd) std::exchange(_nativeOverlayAd, nullptr)->Destroy();
}

void NativeOverlayAdController::LogResponseInfo() const {
    if (_nativeOverlayAd) _nativeOverlayAd->ResponseInfo();
}

void NativeOverlayAdController::ReloadAd() {
    // The flag is never set back, so this controller retries one failure and lets later ones
    // stand.
    if (!std::exchange(reloaded, true)) LoadAd();
}

void NativeOverlayAdController::OnLoadAnswer(std::shared_ptr<NativeOverlayAd> ad, const ServiceError& error) {
    if (error || !ad) return ReloadAd();
    // The handler is kept by the advertisement itself, so it holds a plain reference: a shared
    // pointer here could keep the advertisement alive.
    ad->onPaid.Add(*this, [&payer = *ad](const AdValue& paid) {
        Log::Info("Native Overlay ad paid {} {}.", paid.value, paid.currencyCode);
        AdManager::AdmobLogAdjustRevenue(paid, payer.ResponseInfo());
    });
    ad->onClicked.Add(*this, &NativeOverlayAdController::LoadAd);
    // Two clicks start two loads, and an advertisement that nobody holds could never be hidden.
    DestroyAd();
    _nativeOverlayAd = std::move(ad);
}

}  // namespace Rubbleyard
