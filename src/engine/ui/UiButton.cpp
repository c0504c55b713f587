/*
 * Counts the fingers on the button, so that overlapping presses raise one press and one release
 * between them.
 */
#include "engine/ui/UiButton.h"

namespace Rubbleyard {

void UiButton::OnPointerDown(const PointerEvent&) {
    if (++fingers == 1) onPress.Raise();
}

void UiButton::OnPointerUp(const PointerEvent&) {
    if (--fingers == 0) onRelease.Raise();
}

void UiButton::OnPointerClick(const PointerEvent&) {
    onClick.Raise();
}

}  // namespace Rubbleyard
