#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiImage.h"

namespace Rubbleyard {

/// Chooses a number by a finger's place along a horizontal track.
class UiSlider final : public Component, public PressHandler, public DragHandler {
public:
    /// The player moved it.
    Event<float> onChanged;
    float minValue = 0;
    float maxValue = 1;
    /// Its width spans the range.
    Ref<SceneObject> track;
    Ref<UiImage> fill;
    /// A child of the track.
    Ref<UiRect> handle;

    float Value() const { return value; }
    /// Keeps the value within the range, and raises no event.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float value = 0;
};

}  // namespace Rubbleyard
