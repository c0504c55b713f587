#pragma once

#include "engine/math/Vector.h"

namespace Rubbleyard {

/// One finger's dealings with the interface, in pixels.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;
};

/// For components that answer presses. A press goes to the nearest object, at or above the topmost graphic under the
/// finger, that has a running handler.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every press, wherever the finger has gone and even if the object has been hidden since.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, if the finger was lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

/// For components that follow a finger, found as press handlers are. One that lies above the pressed object takes
/// over only after a clear movement, and the press is then no click.
class DragHandler {
public:
    virtual void OnDrag(const PointerEvent& event) = 0;

protected:
    ~DragHandler() = default;
};

}  // namespace Rubbleyard
