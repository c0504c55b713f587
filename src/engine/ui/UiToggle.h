#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace Rubbleyard {

/// A switch that a click flips.
class UiToggle final : public Component, public PressHandler {
public:
    /// The player flipped it.
    Event<bool> onChanged;
    /// Shown in the one state and hidden in the other; both are optional.
    Ref<SceneObject> onLook;
    Ref<SceneObject> offLook;

    bool IsOn() const { return on; }
    /// Raises no event.
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool on = false;
};

}  // namespace Rubbleyard
