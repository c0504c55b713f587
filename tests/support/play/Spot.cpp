/*
 * Turns a name, an object or a world point into screen pixels at the moment the Spot is made, and
 * throws with the reason when that fails. An object below a Canvas counts as a control and goes
 * through TouchPointOf; others are projected by the main camera. The position does not follow the
 * thing afterwards.
 */
#include "support/play/Spot.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/UiSystem.h"
#include "support/play/Controls.h"

namespace Rubbleyard {
namespace {

// Runs after TouchPointOf has found nothing, and looks at the centre alone. The order matters: the
// ray means something only for a control that is shown and on the screen.
std::string WhyOutOfReach(const SceneObject& control) {
    if (!control.IsActive()) return "is hidden";
    const Vec2 center = FrameOf(control).center;
    if (!Canvas::ScreenFrame().Contains(center)) return "is off the screen";
    const std::vector<SceneObject*> hits = Use<UiSystem>().Raycast(center);
    return hits.empty() ? "takes no pointers" : "is covered by " + PathOf(*hits.front());
}

Vec2 PointOnControl(const SceneObject& control) {
    if (const std::optional<Vec2> point = TouchPointOf(control)) return *point;
    throw std::runtime_error(fmt::format("the control \"{}\" {}", PathOf(control), WhyOutOfReach(control)));
}

Vec2 PointInView(const Vec3& point) {
    const Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("there is no main camera");
    const Vec3 seen = camera->WorldToScreen(point);
    // A point behind the camera can project into the frame too, so its depth is tested as well.
    if (seen.z > 0 && Canvas::ScreenFrame().Contains(seen)) return seen;
    throw std::runtime_error(
        fmt::format("the point ({:.1f}, {:.1f}, {:.1f}) is out of view", point.x, point.y, point.z));
}

}  // namespace

Spot::Spot(const Vec3& worldPosition) : position(PointInView(worldPosition)) {}

Spot::Spot(const SceneObject& object)
    : position(object.GetInParents<Canvas>() ? PointOnControl(object) : PointInView(object.GetTransform().Position())) {
}

Spot::Spot(const std::string& control) : Spot(Control(control)) {}

Spot Spot::OnScreen(float x, float y) {
    return Vec2(x, y) * Vec2(Use<Display>().WindowSize());
}

Spot Spot::Shifted(float right, float up) const {
    return position + Vec2(right, up) * Canvas::ScaleFactor();
}

}  // namespace Rubbleyard
