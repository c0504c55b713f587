#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/System.h"
#include "services/Reply.h"

namespace Rubbleyard {

struct AdValue {
    /// In millionths of the currency's unit.
    std::int64_t value = 0;
    std::string currencyCode;
};

/// Who served an advertisement.
struct AdapterResponseInfo {
    std::string adSourceName;
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
};

enum class AppState { Background, Foreground };
enum class ScreenCorner { TopLeft, TopRight, BottomLeft, BottomRight };
enum class MediaAspectRatio { Any, Landscape, Portrait, Square };

struct NativeAdOptions {
    MediaAspectRatio mediaAspectRatio = MediaAspectRatio::Any;
    ScreenCorner adChoicesPlacement = ScreenCorner::TopRight;
};

struct NativeTemplateStyle {
    std::string templateId;
};

/// A loaded advertisement. Its events are raised on the main thread, never inside the call that caused them.
class MobileAd {
public:
    Event<const AdValue&> onPaid;
    Event<> onImpression;
    Event<> onClicked;
    Event<> onOpened;
    Event<> onClosed;
    Event<const std::string&> onOpenFailed;

    virtual ~MobileAd() = default;
    virtual AdapterResponseInfo ResponseInfo() const = 0;
    virtual void Show() = 0;
    /// It cannot be shown afterwards.
    virtual void Destroy() = 0;
};

class AppOpenAd : public MobileAd {
public:
    /// False once it has been shown.
    virtual bool CanShow() const = 0;
};

class NativeOverlayAd : public MobileAd {
public:
    /// Shows it over the game in an area of `size` pixels.
    virtual void Render(const NativeTemplateStyle& style, ScreenCorner corner, Int2 size) = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

/// The mobile-ads SDK.
class MobileAdsSdk : public System {
public:
    using InitializationStatus = std::optional<std::vector<AdapterStatus>>;
    template <class Ad>
    using LoadReply = Reply<std::shared_ptr<Ad>, const ServiceError&>;

    Event<AppState> onAppStateChanged;

    virtual void RaiseEventsOnMainThread() = 0;
    virtual void Initialize(Reply<const InitializationStatus&> reply) = 0;
    virtual void LoadAppOpen(const std::string& adUnit, LoadReply<AppOpenAd> reply) = 0;
    virtual void LoadNativeOverlay(const std::string& adUnit, const NativeAdOptions& options,
                                   LoadReply<NativeOverlayAd> reply) = 0;
};

}  // namespace Rubbleyard
