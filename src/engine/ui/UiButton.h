#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace Rubbleyard {

/// Makes the graphics at and below its object a button.
class UiButton final : public Component, public PressHandler {
public:
    Event<> onClick;
    /// The first finger came down on it.
    Event<> onPress;
    /// The last finger left it. Follows every press, even if the button has been hidden since.
    Event<> onRelease;
    /// Drawn darker and a little smaller while pressed; its transform is left alone.
    bool showsPress = true;

    bool IsPressed() const { return fingers > 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    int fingers = 0;
};

}  // namespace Rubbleyard
