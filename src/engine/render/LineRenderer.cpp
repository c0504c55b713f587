/*
 * Builds a ribbon from the points, blending width and colour from start to end, and adds it to the
 * draw list.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace Rubbleyard {

void LineRenderer::Submit(DrawList& list) const {
    if (points.size() < 2) return;
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& point : points) {
        // Goes by index, not distance: the middle of three points gets 0.5.
        const float t = static_cast<float>(ribbon.size()) / static_cast<float>(points.size() - 1);
        ribbon.push_back({worldSpace ? point : GetTransform().PointToWorld(point), Lerp(startWidth, endWidth, t),
                          Lerp(startColor, endColor, t) * tint});
    }
    list.AddRibbon(ribbon, {.blend = blend, .soft = soft});
}

}  // namespace Rubbleyard
