#include "game/ads/AdManager.h"

namespace Rubbleyard {

void AdManager::ShowReward(RewardCallback success) {
    if (ShouldShowAds && AdController) {
        AdController->ShowReward(std::move(success));
    } else if (success) {
        success(true);
    }
}

void AdManager::ShowInterstitialDefault() {
    if (ShouldShowAds && AdController) AdController->ShowInterstitial();
}

void AdManager::ShowBanner() {
    if (AdController) AdController->ShowBanner();
}

void AdManager::HideBanner() {
    if (AdController) AdController->HideBanner();
}

}  // namespace Rubbleyard
