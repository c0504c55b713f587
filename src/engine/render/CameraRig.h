#pragma once

#include "engine/render/VirtualCamera.h"

namespace Rubbleyard {

/// Gives the `Camera` beside it the pose and field of view of the leading virtual camera, after the late updates.
/// The first one is cut to; each later one is blended in.
class CameraRig : public Component {
public:
    /// In scaled seconds.
    float blendTime = 0.45f;

    bool IsBlending() const { return blendLeft > 0; }

    /// For the engine: moves the camera for this frame.
    void Drive();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    static Shot Tracked(VirtualCamera& camera);
    void SwitchTo(VirtualCamera& leader);

    Ref<VirtualCamera> live;
    /// Absent once it is gone or a blend was interrupted; the blend then starts from the still `departure`.
    Ref<VirtualCamera> outgoing;
    Shot departure;
    std::optional<Shot> shown;
    float blendLeft = 0;
};

}  // namespace Rubbleyard
