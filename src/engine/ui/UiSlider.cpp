/*
 * Converts between the value and its share of the range, which sets both the fill and the handle's
 * place on the track.
 */
#include "engine/ui/UiSlider.h"

namespace Rubbleyard {

void UiSlider::SetValue(float newValue) {
    value = std::clamp(newValue, minValue, maxValue);
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->SetFill(share);
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void UiSlider::OnDrag(const PointerEvent& event) {
    const UiFrame frame = FrameOf(*track);
    const float share = InverseLerp(-frame.size.x / 2, frame.size.x / 2, frame.ToLocal(event.position).x);
    const float before = value;
    SetValue(Lerp(minValue, maxValue, share));
    // Compared after clamping, so a finger moving on beyond the track's end raises nothing more.
    if (value != before) onChanged.Raise(value);
}

}  // namespace Rubbleyard
