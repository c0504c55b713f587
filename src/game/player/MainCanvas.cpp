/*
 * Runs the HUD: swaps the control panel in its slot, asks before a map is left or restarted,
 * toggles battle and plays two fades. Scene loads sit in the callback of a dialog, so they wait
 * for the player's yes. The battle state itself lives in the `GameManager`, and the button, the
 * toast and an event follow it. Each fade keeps its own handle, so that a new run can stop the one
 * before it.
 */
#include "game/player/MainCanvas.h"

#include "engine/async/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/core/ConfirmDialogManager.h"
#include "game/core/EventData.h"
#include "game/core/GameManager.h"
#include "game/core/Setting.h"
#include "game/core/ToastMessageLogger.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/UserControllerInterface.h"
#include "game/shell/Loading.h"
#include "game/shell/UISelectedButtton.h"

namespace Rubbleyard {

namespace {

constexpr int HomeSceneIndex = 0;
constexpr float FlashAlpha = 0.5f;
constexpr float FlashTime = 0.2f;
constexpr float HubFadeTime = 0.25f;

}  // namespace

void MainCanvas::OnInitialize() {
    fightButton->SetupButton([this] { FightButtonClick(); });
}

UserControllerInterface* MainCanvas::ChangeShowController(const Template<>& panelTemplate) {
    // The whole object of the old panel goes, so a pointer returned by an earlier call must not be
    // used after this one.
    if (currentShowUIController) currentShowUIController->Object().Destroy();
    const SceneObject& panel = panelTemplate.Instantiate(Placement::Under(*controllerUiTransform));
    currentShowUIController = panel.Get<UserControllerInterface>();
    return currentShowUIController.Get();
}

void MainCanvas::HomeClick() {
    ConfirmDialogManager::Instance()->ShowDialog("Home", "Leave this map and go back to the home screen?",
                                                 [](bool yes) {
                                                     if (yes) Loading::Instance()->LoadScene(HomeSceneIndex);
                                                 });
}

void MainCanvas::ReloadScene() {
    ConfirmDialogManager::Instance()->ShowDialog("Reload Scene", "Start this map again, good as new?", [](bool yes) {
        if (yes) Loading::Instance()->ReloadScene();
    });
}

void MainCanvas::SettingClick() {
    Setting::Instance()->ShowSetting();
}

void MainCanvas::FightButtonClick() {
    GameManager& game = *GameManager::Instance();
    // Flipped before anything else, because the toast, the button and the event all report the new
    // value.
    game.isBattle = !game.isBattle;
    ToastMessageLogger::Instance()->LogMessage(game.isBattle ? "Battle on: everyone for themselves!" : "Battle over");
    fightButton->ShowSelected(game.isBattle);
    EventBus::DispatchEvent(GameManager::BATTLE_CHANGE, {.E_Bool = game.isBattle});
}

void MainCanvas::ChangeFpsMode(ControllerType mode) {
    CameraFreelookController& rig = *CameraFreelookController::Instance();
    // Every mode other than `Fps` takes the second branch.
    mode == ControllerType::Fps ? rig.FpsActive() : rig.SanboxActive();
}

void MainCanvas::FlashBlood() {
    // Calls in quick succession restart the flash. Without the stop, the older tween would go on
    // writing its own alpha to the same image.
    flashTween.Stop();
    flashTween =
        Tween(*this, FlashAlpha, 0.0f, {.duration = FlashTime}, [this](float alpha) { bloodFlash->color.a = alpha; });
}

void MainCanvas::ActiveHub() {
    FadeHub(0, 1);
}

void MainCanvas::DisableHub() {
    FadeHub(1, 0);
}

void MainCanvas::FadeHub(float from, float to) {
    // A fade-out that ran on would hide the overlay of a scope that has come up again.
    hubTween.Stop();
    hubTween = Tween(*this, from, to, {.duration = HubFadeTime}, [this, to](float alpha) {
        sniperHub->alpha = alpha;
        // Fading in, `to` is 1, so the overlay is shown even while alpha is still 0. Fading out,
        // `to` is 0, so it stays shown as long as alpha is above 0 and is hidden when alpha gets
        // there.
        sniperHub->Object().SetShown(alpha > 0 || to > 0);
    });
}

}  // namespace Rubbleyard
