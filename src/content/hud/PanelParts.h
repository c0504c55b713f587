#pragma once

#include "content/ui/Widgets.h"
#include "game/player/UserControllerInterface.h"

namespace Rubbleyard::Hud {

/// What the control panels are put together from, so that a control is in the same place in all of them.

/// A round button at the bottom right, its centre `offset` from that corner.
constexpr UiBox ThumbSpot(const Vec2& offset, float diameter) {
    return UiBox::At(Anchor::BottomRight, offset, Vec2(diameter));
}

/// The places along the top edge, counted from a corner. The HUD's menu has the first three on the left and the first
/// two on the right.
UiBox TopSpot(Anchor corner, int index);

/// The joystick, the crosshair, and the attack, throw and jump buttons with the ammunition counter. Returns the jump
/// button.
SceneObject& AddOnFootControls(UserControllerInterface& panel, OnFootControls& counter);

/// The badge of what asks for an advertisement, on the corner of a button.
SceneObject& AddRewardMark(SceneObject& button);

}  // namespace Rubbleyard::Hud
