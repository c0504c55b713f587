#include "engine/ui/UiToggle.h"

namespace Rubbleyard {

void UiToggle::SetOn(bool value) {
    on = value;
    if (onLook) onLook->SetShown(on);
    if (offLook) offLook->SetShown(!on);
}

void UiToggle::OnPointerClick(const PointerEvent&) {
    SetOn(!on);
    onChanged.Raise(on);
}

}  // namespace Rubbleyard
