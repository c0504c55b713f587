/*
 * Keeps a two-state switch and its picture in step; a click also raises `onChanged`.
 */
#include "engine/ui/UiToggle.h"

namespace Rubbleyard {

void UiToggle::SetOn(bool value) {
    on = value;
    if (image) image->sprite = on ? onPicture : offPicture;
}

void UiToggle::OnPointerClick(const PointerEvent&) {
    SetOn(!on);
    onChanged.Raise(on);
}

}  // namespace Rubbleyard
