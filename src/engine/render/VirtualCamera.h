#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Keeps a virtual camera behind its follow target, turned as that is.
struct ThirdPersonFollow {
    float cameraDistance = 4;
    /// Where the camera's boom starts, along the target's axes.
    Vec3 shoulderOffset;
    /// The layers that the camera stays in front of. Triggers and the target's own tree never count.
    LayerMask obstacles;
    float cameraRadius = 0.2f;
};

/// A point of view that a `CameraRig` can show. It moves its own object.
class VirtualCamera : public Component {
public:
    /// The highest is shown; among equals, the one enabled last.
    int priority = 0;
    float fieldOfView = 60;
    /// The camera takes this one's position and, unless it looks at something elsewhere, its rotation.
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    /// Unset, the camera sits on the target.
    std::optional<ThirdPersonFollow> thirdPerson;

    /// For the rig: moves to where the targets are now. Without targets it stays where it is.
    void Track();

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 BoomEnd(const Transform& target);

    /// How much of the boom is out: it shortens at once before an obstacle, and lengthens gently.
    float boomShare = 1;
};

}  // namespace Rubbleyard
