#pragma once

#include <utility>

#include "engine/ui/Joystick.h"
#include "engine/ui/UiButton.h"

namespace Rubbleyard::Kelmora {

/// What the demonstration kit takes from a keyboard and mouse, taken from fingers. It sits on the pad that is dragged
/// to look around.
class DemoControls final : public Component, public DragHandler {
public:
    Ref<Joystick> joystick;
    Ref<UiButton> jump;
    Ref<UiButton> primary;
    Ref<UiButton> secondary;

    /// How far the pad was dragged since the last call, in canvas units.
    Vec2 TakeLook() { return std::exchange(look, {}); }
    void OnDrag(const PointerEvent& event) override { look += event.delta / Length(FrameOf(Object()).up); }

private:
    Vec2 look;
};

}  // namespace Rubbleyard::Kelmora
