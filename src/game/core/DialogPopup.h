#pragma once

#include "engine/ui/UiText.h"
#include "engine/ui/views/View.h"

namespace Rubbleyard {

/// Takes true for yes and false for no.
using DialogCallback = std::function<void(bool)>;

/// The window that asks a yes-or-no question.
class DialogPopup final : public ModalView {
public:
    Ref<UiText> m_title;
    Ref<UiText> m_context;

    /// `success` may be empty.
    void ShowSetupPopup(std::string title, std::string conext, DialogCallback success);
    void Ok() { Answer(true); }
    void Cancel() { Answer(false); }

private:
    void Answer(bool yes);

    DialogCallback m_success;
};

}  // namespace Rubbleyard
