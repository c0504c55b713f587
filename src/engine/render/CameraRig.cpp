/*
 * Puts the real camera where the leading virtual camera wants it, once per `MoveCameras`. A change
 * of leader starts a blend from what was last shown, and `Drive` then mixes the two shots until
 * `blendLeft` runs out. The switch has to come before the mixing, as it sets up the departure and
 * the time left.
 */
#include "engine/render/CameraRig.h"

#include "engine/math/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/Running.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

class RigDriver final : public System {
public:
    void MoveCameras() override {
        for (CameraRig* rig : Running<CameraRig>::All()) rig->Drive();
    }
};

VirtualCamera* LeadingCamera() {
    VirtualCamera* leader = nullptr;
    for (VirtualCamera* camera : Running<VirtualCamera>::All()) {
        // On equal priority the later one in the list wins.
        if (!leader || camera->priority >= leader->priority) leader = camera;
    }
    return leader;
}

}  // namespace

void CameraRig::Drive() {
    VirtualCamera* leader = LeadingCamera();
    // Without a leader the camera stays where it was.
    if (!leader) return;
    if (leader != live.Get()) SwitchTo(*leader);

    Shot shot = Tracked(*leader);
    blendLeft = std::max(blendLeft - Time::Delta(), 0.0f);
    if (IsBlending()) {
        // The old camera is still tracked, so the blend leaves from a moving shot.
        if (outgoing) departure = Tracked(*outgoing);
        // Halfway through the time `t` is 0.5. A `blendTime` of 0 never gets here, so nothing is
        // divided by zero.
        const float t = Eased(Ease::InOutCubic, 1 - blendLeft / blendTime);
        shot = {Lerp(departure.position, shot.position, t), Slerp(departure.rotation, shot.rotation, t),
                Lerp(departure.fieldOfView, shot.fieldOfView, t)};
    }
    shown = shot;
    GetTransform().SetPose(shot.position, shot.rotation);
    Require<Camera>().fieldOfView = shot.fieldOfView;
}

void CameraRig::OnEnable() {
    Use<RigDriver>();
    Running<CameraRig>::Add(*this);
}

void CameraRig::OnDisable() {
    Running<CameraRig>::Remove(*this);
}

CameraRig::Shot CameraRig::Tracked(VirtualCamera& camera) {
    camera.Track();
    return {camera.GetTransform().Position(), camera.GetTransform().Rotation(), camera.fieldOfView};
}

void CameraRig::SwitchTo(VirtualCamera& leader) {
    if (shown) {
        // This must be read before `blendLeft` is reset. Starting again from the old leader's own
        // pose in mid-blend would make the picture jump.
        outgoing = IsBlending() ? nullptr : live;
        departure = *shown;
        blendLeft = blendTime;
    }
    live = leader;
}

}  // namespace Rubbleyard
