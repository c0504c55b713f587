/*
 * Turns mouse and keys into finger events for Input, which queues them until its next read.
 * Registered controls are asked where their finger belongs for the held keys, and MoveKeyFingers
 * compares the answer with the last one to send a down, move or up. It runs on key changes and
 * also before updates, as a control may move or stop without a key.
 */
#include "engine/input/DesktopTouch.h"

#include <algorithm>

#include "engine/render/Display.h"

namespace Rubbleyard {
namespace {

// Negative, to stay clear of a real touch screen's fingers.
constexpr FingerId MouseFinger = -1;
constexpr FingerId SecondFinger = -2;
constexpr FingerId FirstKeyFinger = -3;

Vec2 ScreenCenter() {
    return Vec2(Use<Display>().WindowSize()) / 2.0f;
}

}  // namespace

void KeyControl::OnEnable() {
    Use<DesktopTouch>().Register(*this);
}

void DesktopTouch::MouseDown(MouseButton button, const Vec2& position) {
    MouseMove(position);
    if (button == MouseButton::Left) {
        mouseDown = true;
        input.FingerDown(MouseFinger, position);
    } else if (mouseDown) {
        input.FingerDown(SecondFinger, ScreenCenter(), FingerRank::Second);
    }
}

void DesktopTouch::MouseMove(const Vec2& position) {
    inUse = true;
    mousePosition = position;
    if (mouseDown) input.FingerMove(MouseFinger, position);
}

void DesktopTouch::MouseUp(MouseButton button, const Vec2& position) {
    // Either button ends the second finger, which needs the left one held. Input ignores an up for
    // a finger it does not know.
    input.FingerUp(SecondFinger, ScreenCenter());
    if (button != MouseButton::Left) return;
    mouseDown = false;
    input.FingerUp(MouseFinger, position);
}

void DesktopTouch::KeyDown(Key key) {
    inUse = true;
    held.Set(key, true);
    MoveKeyFingers();
}

void DesktopTouch::KeyUp(Key key) {
    held.Set(key, false);
    MoveKeyFingers();
}

void DesktopTouch::ReleaseAll() {
    MouseUp(MouseButton::Left, mousePosition);
    held = {};
    MoveKeyFingers();
}

void DesktopTouch::Register(KeyControl& control) {
    // A control that is enabled again keeps its binding and finger.
    if (std::ranges::count(bindings, Ref(control), &Binding::control) > 0) return;
    // The first control gets -3, the next -4. The count never falls, so an erased binding's id is
    // not reused.
    bindings.push_back({control, FirstKeyFinger - bindingsMade++});
}

void DesktopTouch::MoveKeyFingers() {
    for (Binding& binding : bindings) {
        // A control that is gone or not running yields no position, so its finger is lifted where
        // it last was before the binding is erased below.
        const bool running = binding.control && binding.control->IsRunning();
        const std::optional<Vec2> position = running ? binding.control->FingerPosition(held) : std::nullopt;
        if (position == binding.position) continue;

        if (!position) {
            input.FingerUp(binding.finger, *binding.position);
        } else if (binding.position) {
            input.FingerMove(binding.finger, *position);
        } else {
            input.FingerDown(binding.finger, *position, FingerRank::Key);
        }
        binding.position = position;
    }
    std::erase_if(bindings, [](const Binding& binding) { return !binding.control; });
}

}  // namespace Rubbleyard
