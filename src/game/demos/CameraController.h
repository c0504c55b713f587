#pragma once

#include <optional>

#include "game/demos/SoleInstance.h"

namespace Rubbleyard::Kelmora {

/// Keeps the demonstration's camera at the walker's head.
class CameraController final : public SoleInstance<CameraController> {
public:
    Ref<Transform> head;
    /// In smooth mode, the share of the way to the head that is covered in a second.
    float smooth = 20;
    bool smoothMode = false;
    /// What the camera carries.
    Ref<SceneObject> weapons;
    Ref<SceneObject> inventory;

    void OnLateUpdate() override;

    /// Jolts the camera by up to `magnitude` metres along each axis, in place of any shake that is going on.
    void Shake(float duration, float magnitude);
    bool IsShaking() const { return shaking.IsRunning(); }

private:
    Routine Jolt(float duration, float magnitude);

    RoutineHandle shaking;
    Vec3 shakeOffset;
    /// Where it is without the shake.
    std::optional<Vec3> steadyPosition;
};

}  // namespace Rubbleyard::Kelmora
