#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

struct AdInfo {
    /// In US dollars.
    double revenue = 0;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string placement;
};

/// The steps of one format's advertisements. Each is raised on the main thread, never inside the call that caused it.
struct AdEvents {
    Event<> loaded;
    Event<> loadFailed;
    Event<> displayed;
    Event<> displayFailed;
    Event<> clicked;
    /// The player has closed it.
    Event<> hidden;
    Event<> rewardReceived;
    /// With the ad unit's identifier.
    Event<const std::string&, const AdInfo&> revenuePaid;
};

/// The ad-mediation SDK: loads and shows the advertisements of several networks by ad unit.
class MediationSdk : public System {
public:
    Event<> onInitialized;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Initialize() = 0;
    virtual void ShowDebugger() = 0;

    virtual AdEvents& EventsOf(AdFormat format) = 0;

    /// At the top centre of the screen, hidden until it is both loaded and shown.
    virtual void CreateBanner(const std::string& adUnit) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;

    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    /// For the full-screen formats; it uses the loaded advertisement up.
    virtual void Show(AdFormat format, const std::string& adUnit) = 0;
};

}  // namespace Rubbleyard
