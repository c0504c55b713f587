/*
 * Takes press and release through one method, which keeps the state for the car controller to poll
 * and can shrink the button meanwhile.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// A driving button, which remembers whether it is held.
class VarduneTouchInput final : public Component {
public:
    bool changeScaleOnPressed = false;
    bool buttonPressed = false;
    float scaleDownMultiplier = 0.85f;

    void ButtonDown() { SetPressed(true); }
    void ButtonUp() { SetPressed(false); }

    void OnCreate() override { initialScale = GetTransform().LocalScale(); }

private:
    void SetPressed(bool pressed) {
        buttonPressed = pressed;
        // Scales from the size at creation, so repeated presses do not shrink it further.
        if (changeScaleOnPressed) GetTransform().SetLocalScale(initialScale * (pressed ? scaleDownMultiplier : 1));
    }

    Vec3 initialScale{1};
};

}  // namespace Rubbleyard
