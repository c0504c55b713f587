/*
 * Answers held keys with the centre of the object, and shows the hint while desktop input is in
 * use.
 */
#include "engine/ui/KeyBinding.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"

namespace Rubbleyard {

std::optional<Vec2> KeyBinding::FingerPosition(const KeySet& held) const {
    if (std::ranges::none_of(keys, [&](Key key) { return held.Contains(key); })) return std::nullopt;
    const UiSystem& ui = Use<UiSystem>();
    // While some object has the key focus, bindings outside it stay silent even if their keys are
    // down.
    if (ui.keyFocus && !Object().IsWithin(*ui.keyFocus)) return std::nullopt;
    const Vec2 center = FrameOf(Object()).center;
    return ui.Reaches(Object(), center) ? std::optional(center) : std::nullopt;
}

void KeyBinding::OnUpdate() {
    if (hint) hint->SetShown(Use<DesktopTouch>().IsInUse());
}

}  // namespace Rubbleyard
