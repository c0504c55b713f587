#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {

/// A camera that trails a car at the offset that it starts with, and keeps looking at it.
class CameraFollow final : public Component {
public:
    Ref<Transform> carTransform;
    float followSpeed = 2;
    float lookSpeed = 5;

    void OnStart() override { offset = GetTransform().Position() - carTransform->Position(); }

    void OnFixedUpdate() override {
        Transform& camera = GetTransform();
        const Vec3 car = carTransform->Position();
        camera.SetRotation(
            Slerp(camera.Rotation(), Quat::LookAlong(car - camera.Position()), lookSpeed * Time::Delta()));
        camera.SetPosition(Lerp(camera.Position(), car + offset, followSpeed * Time::Delta()));
    }

private:
    Vec3 offset;
};

}  // namespace Rubbleyard
