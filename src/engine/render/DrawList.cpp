/*
 * Turns flat shapes into quads with premultiplied corner colours and appends them to `quads`.
 * Billboards go through `AddQuad`, while ribbons push their own quads because the colour may
 * differ from corner to corner. Billboards read `eyeRotation` and upright ribbons read `eye`, so
 * the camera's pose must be set first.
 */
#include "engine/render/DrawList.h"

namespace Rubbleyard {
namespace {

Vec4 Premultiplied(const Color& color, Blend blend) {
    // Opaque paint ignores the colour's own alpha. At alpha 0.5, an additive (1, 0.5, 0) becomes
    // (0.5, 0.25, 0, 0).
    const float alpha = blend == Blend::Opaque ? 1 : Clamp01(color.a);
    return {Vec3(color.r, color.g, color.b) * alpha, blend == Blend::Additive ? 0 : alpha};
}

}  // namespace

void DrawList::AddQuad(const Vec3& centre, const Vec3& right, const Vec3& up, Stamp stamp, const Color& color,
                       Blend blend) {
    const Vec4 paint = Premultiplied(color, blend);
    quads.push_back({{{{centre - right - up, paint},
                       {centre + right - up, paint},
                       {centre + right + up, paint},
                       {centre - right + up, paint}}},
                     stamp});
}

void DrawList::AddBillboard(const Vec3& centre, float size, float angle, Stamp stamp, const Color& color, Blend blend) {
    const Vec2 turn = Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))) * (size / 2);
    AddQuad(centre, eyeRotation * Vec3(turn.x, turn.y, 0), eyeRotation * Vec3(-turn.y, turn.x, 0), stamp, color, blend);
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points, const RibbonStyle& style) {
    QuadCorner lastLeft;
    QuadCorner lastRight;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // Runs from the previous point to the next, cut short at both ends. Neighbouring quads
        // share the edge it gives, so bends leave no gaps.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 side = Normalized(Cross(along, style.flat ? Axis::Up : eye - point.position)) * (point.width / 2);
        const Vec4 paint = Premultiplied(point.color, style.blend);
        const QuadCorner left{point.position - side, paint};
        const QuadCorner right{point.position + side, paint};
        if (i > 0) quads.push_back({{lastLeft, lastRight, right, left}, style.soft ? Stamp::Beam : Stamp::Solid});
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace Rubbleyard
