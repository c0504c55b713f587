#pragma once

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// A spinner, which turns by the same angle in every frame for as long as it exists.
class RotateAsynce final : public Component {
public:
    void OnStart() override { StartTask(Spin(GetTransform())); }

private:
    static constexpr float DegreesPerFrame = 10;

    static Routine Spin(Ref<Transform> spinner) {
        while (spinner) {
            spinner->Rotate(Axis::Forward, DegreesPerFrame);
            co_await EndOfFrame();
        }
    }
};

}  // namespace Rubbleyard
