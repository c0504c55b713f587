#pragma once

#include "engine/scene/Transform.h"

namespace Rubbleyard {

/// Turns a camera's pivot under touch look, for a possessed character or a vehicle. Angles are degrees.
struct OrbitCamera {
    float RotateSpeed = 10;
    float TopClamp = 70;
    float BottomClamp = 0;
    /// Added to the pitch that the pivot gets.
    float CameraAngleOverride = 0;
    /// A drag of fewer pixels than this turns nothing.
    float threshold = 0.1f;

    float targetYaw = 0;
    float targetPitch = 0;

    /// Takes this frame's drag, and sets the pivot's world rotation with or without one.
    void Turn(Transform& pivot);
};

}  // namespace Rubbleyard
