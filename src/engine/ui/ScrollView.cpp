#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"

namespace Rubbleyard {

void ScrollView::OnDrag(const PointerEvent& event) {
    ScrollBy(event.delta.y / Canvas::ScaleFactor());
}

void ScrollView::ScrollBy(float distance) {
    const Vec2 view = FrameOf(content->Object()).size;
    const float overflow = std::max(content->BlockSize(view.x).y - view.y, 0.0f);
    Transform& sheet = content->GetTransform();
    sheet.SetLocalPosition({0, std::clamp(sheet.LocalPosition().y + distance, 0.0f, overflow), 0});
}

}  // namespace Rubbleyard
