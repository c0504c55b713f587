/*
 * Installs the services, then builds one persistent tree of objects with the ad manager at its
 * root and a child each for the notice, mediation, mobile ads and analytics. The service keys are
 * loaded in one place and passed down to helpers, which put each identifier into the component
 * that needs it. Two of those helpers return their main component, so that the manager can be
 * given a reference to it.
 */
#include "content/ads/AdObjects.h"

#include "content/ui/Widgets.h"
#include "engine/scene/Template.h"
#include "game/ads/AdManager.h"
#include "game/ads/FirebaseRemoteConfigs.h"
#include "game/ads/GoogleAdMob.h"
#include "game/ads/GoogleFirebase.h"
#include "game/ads/MaxMediation.h"
#include "services/Services.h"

namespace Rubbleyard {
namespace {

SceneObject& AddNotice(SceneObject& parent) {
    SceneObject& notice = Ui::MakeCanvas(parent.AddChild("Ad notice"), Theme::Order::Ads);
    SceneObject& plate = Ui::AddPanel(notice, "Plate", UiBox::Centered({330, 96}), Theme::Window);
    Ui::AddImage(plate, "Icon", UiBox::Inside(Anchor::Left, {36, 0}, Vec2(52)), Icons::Video, Theme::Accent);
    Ui::AddLabel(plate, "Label", UiBox::Fill(88, 0, 20, 0),
                 {.text = "Ad break", .size = Theme::TitleSize, .style = FontStyle::Bold});
    // Hidden from the start; the manager is given a reference to it in Build.
    notice.Hide();
    return notice;
}

// All four ad formats sit as components on the one object, and the mediation component refers to
// each of them. A format added here needs both its unit and that reference.
MaxMediation& AddMediation(SceneObject& object, const ServiceKeys& keys) {
    auto& mediation = object.Add<MaxMediation>();
    mediation.maxSdkKey = keys.mediationSdkKey;
    mediation.bannerController = object.Add<MaxBanner>();
    mediation.bannerController->BannerAdUnitAndroid = keys.bannerUnit;
    mediation.openController = object.Add<MaxOpen>();
    mediation.openController->AppOpenAdUnitIddAndroid = keys.mediationAppOpenUnit;
    mediation.interstitialController = object.Add<MaxInterstitial>();
    mediation.interstitialController->InterstitialAdUniAndroid = keys.interstitialUnit;
    mediation.rewardController = object.Add<MaxReward>();
    mediation.rewardController->RewardedAdUnitIdAndroid = keys.rewardedUnit;
    return mediation;
}

GoogleAdMob& AddMobileAds(SceneObject& object, const ServiceKeys& keys) {
    auto& mediation = object.Add<GoogleAdMob>();
    mediation.appOpenAds = object.Add<AppOpenAdController>();
    mediation.appOpenAds->_adUnitIdAndroid = keys.appOpenUnit;
    auto& native = object.Add<NativeOverlayAdController>();
    native.enablenative = true;
    native._adUnitIdAndroid = keys.nativeOverlayUnit;
    mediation.loadingNativeOverlayAdHandle = native;
    return mediation;
}

void AddAnalytics(SceneObject& object, const ServiceKeys& keys) {
    auto& analytics = object.Add<GoogleFirebase>();
    analytics.adRevenueToken = keys.adRevenueToken;
    analytics.fiveMinutesToken = keys.fiveMinutesToken;
    analytics.tenMinutesToken = keys.tenMinutesToken;
    analytics.fifteenMinutesToken = keys.fifteenMinutesToken;
    // This token goes to the remote configuration component, while the four above belong to the
    // analytics one.
    object.Add<FirebaseRemoteConfigs>().attributionAppToken = keys.attributionAppToken;
}

void Build(SceneObject& root) {
    // Loaded before any component is added, so that all three groups are filled from the same set
    // of keys.
    const ServiceKeys keys = LoadServiceKeys();
    auto& ads = root.Add<AdManager>();
    ads.adNotification = AddNotice(root);
    ads.maxMediation = AddMediation(root.AddChild("Mediation"), keys);
    ads.admobMediation = AddMobileAds(root.AddChild("Mobile ads"), keys);
    AddAnalytics(root.AddChild("Analytics"), keys);
}

}  // namespace

void CreateAdObjects() {
    // The services go in first, so that they are installed by the time the instance and its
    // components exist.
    InstallServices({.sortOrder = Theme::Order::Ads, .bannerSize = Theme::BannerSize});
    Template<>("Ads", Build).Instantiate().MakePersistent();
}

}  // namespace Rubbleyard
