#pragma once

#include "engine/ui/GridLayout.h"
#include "engine/ui/Pointer.h"

namespace Rubbleyard {

/// Lets a finger slide a grid that is taller, or wider, than this object's rectangle.
class ScrollView final : public Component, public DragHandler {
public:
    /// A child that fills this object, its cells aligned to the top left.
    Ref<GridLayout> content;
    /// Slides from side to side rather than up and down.
    bool sideways = false;

    void OnDrag(const PointerEvent& event) override;
    /// Keeps the grid in view when it loses cells.
    void OnLateUpdate() override { ScrollBy(0); }
    /// Back to the first cells.
    void Rewind();

private:
    void ScrollBy(float distance);
};

}  // namespace Rubbleyard
