#pragma once

#include "content/ui/Widgets.h"
#include "game/shell/UISelectedButtton.h"

namespace Rubbleyard::Ui {

/// Gives a widget the behaviour of the game's buttons.
inline ButtonClick& Clickable(UiButton& button) {
    return button.Object().Add<ButtonClick>();
}

/// As `Clickable`, for a button whose face takes the accent colour while its owner has it selected.
template <class Selectable = UISelectedButtton>
Selectable& MakeSelectable(UiButton& button) {
    Selectable& selectable = button.Object().Add<Selectable>();
    selectable.normal = selectable.buttonImage().sprite;
    selectable.selected = Colored(selectable.normal, ButtonLook::Chosen);
    return selectable;
}

/// Calls one member function of `owner` when the button is pressed and another when it is released.
template <class Owner, class Method>
void BindHold(UiButton& button, Owner& owner, Method press, Method release) {
    button.onPress.Add(owner, press);
    button.onRelease.Add(owner, release);
}

}  // namespace Rubbleyard::Ui
