#pragma once

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Nine places in a rectangle.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as shares of the width and the height, from the bottom left.
constexpr Vec2 AnchorPoint(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// Where a rectangle lies in its parent's, in canvas units with y up. The anchors span a part of the parent, which
/// is a point when they are equal; `size` is added to that span's size and `position` to its centre.
struct UiBox {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 position;
    Vec2 size;

    /// With its centre `offset` away from the anchor.
    static constexpr UiBox At(Anchor anchor, const Vec2& offset, const Vec2& size) {
        return {AnchorPoint(anchor), AnchorPoint(anchor), offset, size};
    }
    /// Against the anchor's edges, `margin` inside them. Along an axis on which it is centred, the margin shifts it.
    static UiBox Inside(Anchor anchor, const Vec2& margin, const Vec2& size);
    static constexpr UiBox Centered(const Vec2& size) { return At(Anchor::Center, {}, size); }
    /// All of the parent but a margin.
    static constexpr UiBox Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static constexpr UiBox Fill(float left, float top, float right, float bottom) {
        return {Vec2(0), Vec2(1), {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
    }
    /// A strip across the parent, `top` below its upper edge and `sides` away from the left and the right.
    static constexpr UiBox Row(float top, float height, float sides = 0) {
        return {{0, 1}, {1, 1}, {0, -top - height / 2}, {-2 * sides, height}};
    }
};

/// A rectangle as it lies on the screen. Its own coordinates are canvas units from its centre.
struct UiFrame {
    Vec2 size;
    /// In pixels: the centre, and one unit along each of the rectangle's axes.
    Vec2 center;
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    Vec2 ToScreen(const Vec2& local) const { return center + right * local.x + up * local.y; }
    Vec2 ToLocal(const Vec2& screen) const;
    bool Contains(const Vec2& screen) const;
};

/// The rectangle of an object below a canvas; one without it fills its parent. The transform's local position is the
/// anchored position, and its local scale and its turn about z act about the centre.
class UiRect final : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 size;

    void Set(const UiBox& box);
    Vec2 AnchoredPosition() const { return GetTransform().LocalPosition(); }
    void SetAnchoredPosition(const Vec2& position) { GetTransform().SetLocalPosition(Vec3(position, 0)); }
};

/// Gives an object a rectangle, or changes the one it has, and puts it on the UI layer.
SceneObject& SetBox(SceneObject& object, const UiBox& box);

/// Where an object is on the screen right now, shown or not. One below no canvas is laid out on the whole screen.
UiFrame FrameOf(const SceneObject& object);
/// The same, for a walk down a tree that knows the parent's frame already.
UiFrame FrameIn(const UiFrame& parent, const SceneObject& child);

}  // namespace Rubbleyard
