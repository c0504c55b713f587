#pragma once

namespace Rubbleyard {

/// The engine with no game on it: a sun, falling boxes, the button "Drop" that adds a box, and the joystick "Stick"
/// that moves the "Pusher".
void BuildFoundationScene();

}  // namespace Rubbleyard
