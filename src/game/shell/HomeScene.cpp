/*
 * Switches the home menu's tabs and passes its other requests on to shared services.
 */
#include "game/shell/HomeScene.h"

#include "game/core/Setting.h"
#include "game/core/ToastMessage.h"
#include "game/shell/Loading.h"

namespace Rubbleyard {

void HomeScene::SelectTab(int index) {
    for (const Ref<UISelectedButtton>& button : tabButtons) button->SetUnSelected();
    // Everything is switched off first, so choosing the current tab again leaves it on. `at`
    // throws for an index out of range.
    tabButtons.at(index)->SetSelected();
    for (const Ref<SceneObject>& page : tabObjects) page->Hide();
    tabObjects.at(index)->Show();
}

void HomeScene::Play(int index) {
    Loading::Instance()->LoadScene(index);
}

void HomeScene::ShowSetting() {
    Setting::Instance()->ShowSetting();
}

void HomeScene::LogNotAvaiable() {
    ToastMessage::_ShowAndroidToastMessage("Not avaiable!");
}

}  // namespace Rubbleyard
