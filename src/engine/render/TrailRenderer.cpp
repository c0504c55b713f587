/*
 * Lays points along the object's path in each late update, drops those that outlive `lifetime` and
 * submits the rest as ribbons. While the trail is open its last point is a head that is
 * overwritten each frame, and stays put once it is `pointSpacing` from the point before.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {

void TrailRenderer::Clear() {
    points.clear();
    open = false;
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::Now();
    std::erase_if(points, [&](const Point& point) { return now - point.laidAt > lifetime; });
    if (!emitting) {
        open = false;
        return;
    }

    const Point head{GetTransform().Position(), now};
    if (!open || points.size() < 2) {
        // Lays a fixed point and a head in one place. An open trail gets here when its object
        // lingers until the older points expire; it then goes on without a gap.
        points.push_back({head.position, now, !open});
        points.push_back(head);
        open = true;
    }
    points.back() = head;
    if (Distance(points[points.size() - 2].position, head.position) >= pointSpacing) points.push_back(head);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::Submit(DrawList& list) const {
    const RibbonStyle style{.blend = blend, .soft = soft, .flat = flat};
    std::vector<RibbonPoint> ribbon;
    for (const Point& point : points) {
        // A point after a gap closes the ribbon before it, which is empty at the start of the
        // list.
        if (point.afterGap) {
            list.AddRibbon(ribbon, style);
            ribbon.clear();
        }
        const float age = static_cast<float>(Time::Now() - point.laidAt) / lifetime;
        ribbon.push_back({point.position, width.Evaluate(age), color.Evaluate(age) * tint});
    }
    list.AddRibbon(ribbon, style);
}

}  // namespace Rubbleyard
