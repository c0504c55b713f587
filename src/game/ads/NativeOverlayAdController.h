#pragma once

#include "engine/scene/SceneObject.h"
#include "services/MobileAdsSdk.h"

namespace Rubbleyard {

/// The native advertisement over the left half of the loading screen.
class NativeOverlayAdController final : public Component {
public:
    enum class LoadingNativePosition { topLeft, topRight, bottom };

    /// While false, nothing is loaded, shown or hidden.
    bool enablenative = false;
    /// The ad unit in use.
    std::string _adUnitId;
    std::string _adUnitIdAndroid;
    std::string _adUnitIdIOS;
    LoadingNativePosition position = LoadingNativePosition::topLeft;
    NativeAdOptions Option{.mediaAspectRatio = MediaAspectRatio::Any, .adChoicesPlacement = ScreenCorner::BottomLeft};
    NativeTemplateStyle Style{.templateId = "medium"};

    /// The first load that ever fails is tried once more.
    void LoadAd();
    /// With none held, it starts a load.
    void ShowAd();
    void HideAd();
    void RenderAd();
    void DestroyAd();
    bool IsShown() const { return _nativeOverlayAd && _nativeOverlayAd->IsShown(); }
    /// Only asks for the information.
    void LogResponseInfo() const;

private:
    void ReloadAd();
    void OnLoadAnswer(std::shared_ptr<NativeOverlayAd> ad, const ServiceError& error);

    bool reloaded = false;
    std::shared_ptr<NativeOverlayAd> _nativeOverlayAd;
};

}  // namespace Rubbleyard
