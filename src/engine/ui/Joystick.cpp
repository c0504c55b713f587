/*
 * Turns the position of one finger into a direction and moves the handle along. For held keys it
 * works the other way, from a direction to a place on the screen.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/UiSystem.h"

namespace Rubbleyard {

void Joystick::OnPointerDown(const PointerEvent& event) {
    // The first finger keeps the stick until it lifts; `OnDrag` ignores the others.
    if (!finger) finger = event.fingerId;
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (finger != event.fingerId) return;
    const UiFrame frame = FrameOf(Object());
    // With a width of 200 and a reach of 0.6 the travel is 60, so a finger 30 to the right gives
    // 0.5 and one at 90 gives 1.
    direction = ClampLength(frame.ToLocal(event.position) / Travel(frame), 1);
    if (handle) handle->SetAnchoredPosition(direction * Travel(frame));
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.fingerId) Release();
}

void Joystick::Release() {
    finger.reset();
    direction = {};
    if (handle) handle->SetAnchoredPosition({});
}

std::optional<Vec2> Joystick::FingerPosition(const KeySet& held) const {
    Vec2 push;
    for (const JoystickKeys& set : keys) {
        push +=
            Vec2(held.Contains(set.right) - held.Contains(set.left), held.Contains(set.up) - held.Contains(set.down));
    }
    // Opposite keys cancel out.
    if (push == Vec2()) return std::nullopt;

    const UiFrame frame = FrameOf(Object());
    // `sign` makes two sets pushing the same way count once, and normalizing keeps diagonals no
    // longer than straight pushes.
    const Vec2 position = frame.ToScreen(Normalized(glm::sign(push)) * Travel(frame));
    return Use<UiSystem>().Reaches(Object(), position) ? std::optional(position) : std::nullopt;
}

}  // namespace Rubbleyard
