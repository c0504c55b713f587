/*
 * Opens the dialog as a popup and fills it in once its view has loaded, from captured copies,
 * since ShowDialog may have returned by then.
 */
#include "game/core/ConfirmDialogManager.h"

#include "game/shell/MainNavigationController.h"

namespace Rubbleyard {

void ConfirmDialogManager::ShowDialog(std::string title, std::string context, DialogCallback success) {
    const auto fillIn = [=](View& view) { view.Require<DialogPopup>().ShowSetupPopup(title, context, success); };
    MainNavigationController::Instance()->ShowPopup(
        ModalOptions{.view = {.resource = UIName::Dialog, .onLoaded = fillIn}});
}

}  // namespace Rubbleyard
