#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace Rubbleyard {

/// A UI element that follows a finger and springs back when that lifts.
class UIDragger : public Component, public PressHandler, public DragHandler {
public:
    void OnCreate() override {
        rectTransform = Require<UiRect>();
        startPosition = rectTransform->AnchoredPosition();
    }
    void OnDrag(const PointerEvent& event) override {
        rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() + event.delta / Canvas::ScaleFactor());
    }
    void OnPointerUp(const PointerEvent& /*event*/) override { rectTransform->SetAnchoredPosition(startPosition); }

private:
    Ref<UiRect> rectTransform;
    Vec2 startPosition;
};

}  // namespace Rubbleyard
