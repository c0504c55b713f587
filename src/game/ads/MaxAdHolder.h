#pragma once

#include "engine/scene/SceneObject.h"
#include "services/MediationSdk.h"

namespace Rubbleyard {

/// What the holders of the ad-mediation SDK's formats share.
class MaxAdHolder : public Component {
protected:
    static MediationSdk& Sdk() { return Use<MediationSdk>(); }
    /// Seconds before the next load, after that many failures in a row: 2, 4, 8 and so on up to 64.
    static float RetryDelay(int failures);
    static void ReportRevenue(const std::string& adUnitId, const AdInfo& adInfo);

    /// Shows a full-screen advertisement with the banner out of its way.
    static void ShowInPlaceOfBanner(AdFormat format, const std::string& adUnitId);
    void RestoreBannerLater();

private:
    void RestoreBanner();
};

}  // namespace Rubbleyard
