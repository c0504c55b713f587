#pragma once

#include <optional>

#include "engine/input/DesktopTouch.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace Rubbleyard {

struct JoystickKeys {
    Key up = Key::None;
    Key left = Key::None;
    Key down = Key::None;
    Key right = Key::None;
};

/// An on-screen stick, fixed at the centre of its rectangle and moved by one finger at a time.
class Joystick final : public KeyControl, public PressHandler, public DragHandler {
public:
    Ref<UiRect> handle;
    /// How far from the centre the stick is fully pushed, as a share of the rectangle's half width.
    float reach = 0.6f;
    /// Each set pushes the stick on a desktop.
    std::vector<JoystickKeys> keys;

    /// No longer than 1; x is to the right and y up.
    Vec2 Direction() const { return direction; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override { Release(); }
    std::optional<Vec2> FingerPosition(const KeySet& held) const override;

private:
    float Travel(const UiFrame& frame) const { return reach * frame.size.x / 2; }
    void Release();

    Vec2 direction;
    std::optional<int> finger;
};

}  // namespace Rubbleyard
