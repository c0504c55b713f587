#pragma once

#include "game/core/DialogPopup.h"
#include "game/core/Singleton.h"

namespace Rubbleyard {

class ConfirmDialogManager final : public Singleton<ConfirmDialogManager> {
public:
    /// Opens the yes-or-no dialog. `success` is called with the answer, before the dialog closes.
    void ShowDialog(std::string title, std::string context, DialogCallback success);
};

}  // namespace Rubbleyard
