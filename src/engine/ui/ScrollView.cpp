#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"

namespace Rubbleyard {

void ScrollView::OnDrag(const PointerEvent& event) {
    ScrollBy((sideways ? event.delta.x : event.delta.y) / Canvas::ScaleFactor());
}

void ScrollView::Rewind() {
    content->GetTransform().SetLocalPosition({});
}

void ScrollView::ScrollBy(float distance) {
    const Vec2 view = FrameOf(content->Object()).size;
    const Vec2 overflow = glm::max(content->BlockSize(view.x) - view, 0.0f);
    Transform& sheet = content->GetTransform();
    const Vec3 at = sheet.LocalPosition();
    // The cells begin at the top left, so the sheet moves up, or to the left, to show the rest.
    sheet.SetLocalPosition(sideways ? Vec3(std::clamp(at.x + distance, -overflow.x, 0.0f), 0, 0)
                                    : Vec3(0, std::clamp(at.y + distance, 0.0f, overflow.y), 0));
}

}  // namespace Rubbleyard
