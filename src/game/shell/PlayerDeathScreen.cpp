/*
 * Carries out the choice made on the death screen and then closes it; an unearned reward leaves it
 * open for another try.
 */
#include "game/shell/PlayerDeathScreen.h"

#include "game/ads/AdManager.h"
#include "game/core/GameManager.h"
#include "game/core/ToastMessage.h"
#include "game/shell/Loading.h"
#include "game/shell/MainNavigationController.h"

namespace Rubbleyard {

void PlayerDeathScreen::Respawn() {
    // The result may arrive after this screen is gone, so the callback checks its `Ref` first.
    AdManager::Instance()->ShowReward([screen = Ref(this)](bool earned) {
        if (screen) screen->OnRewardResult(earned);
    });
}

void PlayerDeathScreen::OnRewardResult(bool earned) {
    if (!earned) return ToastMessage::_ShowAndroidToastMessage("Reward Faild!");
    GameManager::Instance()->RespawnPlayer();
    CloseScreen();
}

void PlayerDeathScreen::Quit() {
    Loading::Instance()->LoadScene(SceneIndex::Splash);
    CloseScreen();
}

void PlayerDeathScreen::CloseScreen() {
    MainNavigationController::Instance()->CloseScreen();
}

}  // namespace Rubbleyard
