#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiImage.h"

namespace Rubbleyard {

/// A switch that a click flips.
class UiToggle final : public Component, public PressHandler {
public:
    /// The player flipped it.
    Event<bool> onChanged;
    /// Shows the picture of the state; optional.
    Ref<UiImage> image;
    Sprite onPicture;
    Sprite offPicture;

    bool IsOn() const { return on; }
    /// Raises no event.
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool on = false;
};

}  // namespace Rubbleyard
