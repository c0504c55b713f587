/*
 * Works out where rectangles lie on the screen and converts points back into them. FrameOf climbs
 * to the nearest canvas, or to the root, and applies FrameIn at each level on the way back; a tree
 * walk calls FrameIn directly and saves that climb. Nothing is cached, so a result holds only
 * until a transform or box above it changes.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"

namespace Rubbleyard {

UiBox UiBox::Inside(Anchor anchor, const Vec2& margin, const Vec2& size) {
    // 1 from a left or bottom edge, -1 from a right or top one, 0 where centred. For the top right
    // with margin 10 and size 40 the offset is -(10 + 20) = -30 on both axes.
    const Vec2 inwards = 1.0f - 2.0f * AnchorPoint(anchor);
    const Vec2 centered = 1.0f - glm::abs(inwards);
    return At(anchor, inwards * (margin + size / 2.0f) + centered * margin, size);
}

Vec2 UiFrame::ToLocal(const Vec2& screen) const {
    const float area = right.x * up.y - right.y * up.x;
    if (area == 0) return {};
    const Vec2 offset = screen - center;
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

bool UiFrame::Contains(const Vec2& screen) const {
    // ToLocal answers the centre for a frame without area, which would count as inside, so
    // collapsed frames are ruled out first.
    if (IsNearZero(right) || IsNearZero(up)) return false;
    const Vec2 distance = glm::abs(ToLocal(screen));
    return distance.x <= size.x / 2 && distance.y <= size.y / 2;
}

void UiRect::Set(const UiBox& box) {
    anchorMin = box.anchorMin;
    anchorMax = box.anchorMax;
    size = box.size;
    SetAnchoredPosition(box.position);
}

SceneObject& SetBox(SceneObject& object, const UiBox& box) {
    UiRect* rect = object.Get<UiRect>();
    (rect ? *rect : object.Add<UiRect>()).Set(box);
    object.SetLayer(Layers::UI);
    return object;
}

UiFrame FrameOf(const SceneObject& object) {
    if (object.Get<Canvas>()) return Canvas::ScreenFrame();
    return FrameIn(object.Parent() ? FrameOf(*object.Parent()) : Canvas::ScreenFrame(), object);
}

UiFrame FrameIn(const UiFrame& parent, const SceneObject& child) {
    const Transform& transform = child.GetTransform();
    Vec2 size = parent.size;
    Vec2 center = transform.LocalPosition();
    // A grid overrules the child's own box and local position; its turn and scale still apply.
    if (const GridLayout* grid = child.Parent() ? child.Parent()->Get<GridLayout>() : nullptr) {
        size = grid->cellSize;
        center = grid->CellCenter(child, parent.size);
    } else if (const UiRect* rect = child.Get<UiRect>()) {
        // With anchors 0 and 1, a parent 200 wide and a size of -20 give 180.
        size = parent.size * (rect->anchorMax - rect->anchorMin) + rect->size;
        center += parent.size * ((rect->anchorMin + rect->anchorMax) / 2.0f - 0.5f);
    }

    const auto onScreen = [&](const Vec3& axis) {
        const Vec3 turned = transform.LocalRotation() * (axis * transform.LocalScale());
        return parent.right * turned.x + parent.up * turned.y;
    };
    return {glm::max(size, 0.0f), parent.ToScreen(center), onScreen(Axis::Right), onScreen(Axis::Up)};
}

}  // namespace Rubbleyard
