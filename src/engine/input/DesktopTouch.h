#pragma once

#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Base of what lets keys put a finger on an on-screen control.
class KeyControl : public Component {
public:
    /// Where the finger is while these keys are held; nothing for no finger.
    virtual std::optional<Vec2> FingerPosition(const KeySet& held) const = 0;

    void OnEnable() override;
};

enum class MouseButton { Left, Right };

/// Stands in for the touch screen on a desktop. The left mouse button is a finger; while it is down the right one is
/// a second finger in the middle of the screen; and each control that keys hold has a further finger on it.
class DesktopTouch final : public System {
public:
    // For the host. Positions are pixels from the bottom left.
    void MouseDown(MouseButton button, const Vec2& position);
    void MouseMove(const Vec2& position);
    void MouseUp(MouseButton button, const Vec2& position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    /// Lifts every finger, as when the window loses the focus.
    void ReleaseAll();

    /// The player has used a mouse or a keyboard, and so has a use for key hints.
    bool IsInUse() const { return inUse; }

    void BeforeUpdates() override { MoveKeyFingers(); }

private:
    friend class KeyControl;

    struct Binding {
        Ref<KeyControl> control;
        FingerId finger;
        std::optional<Vec2> position;
    };

    void Register(KeyControl& control);
    void MoveKeyFingers();

    Input& input = Use<Input>();
    std::vector<Binding> bindings;
    FingerId bindingsMade = 0;
    KeySet held;
    Vec2 mousePosition;
    bool mouseDown = false;
    bool inUse = false;
};

}  // namespace Rubbleyard
