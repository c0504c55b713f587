/*
 * Fills in the texts of a question and passes the answer to a stored callback.
 */
#include "game/core/DialogPopup.h"

#include "game/shell/MainNavigationController.h"

namespace Rubbleyard {

void DialogPopup::ShowSetupPopup(std::string title, std::string conext, DialogCallback success) {
    m_title->text = std::move(title);
    m_context->text = std::move(conext);
    m_success = std::move(success);
}

void DialogPopup::Answer(bool yes) {
    // Calling an empty std::function throws, so without a callback the dialog just closes.
    if (m_success) m_success(yes);
    MainNavigationController::Instance()->ClosePopup();
}

}  // namespace Rubbleyard
