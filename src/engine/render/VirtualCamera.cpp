#include "engine/render/VirtualCamera.h"

#include "engine/render/Running.h"

namespace Rubbleyard {

void VirtualCamera::Track() {
    Transform& transform = GetTransform();
    if (follow) transform.SetPose(thirdPerson ? BoomEnd(*follow) : follow->Position(), follow->Rotation());
    if (lookAt && lookAt != follow) transform.LookAt(lookAt->Position());
}

void VirtualCamera::OnEnable() {
    Running<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable() {
    Running<VirtualCamera>::Remove(*this);
}

Vec3 VirtualCamera::BoomEnd(const Transform& target) {
    const Vec3 boom = target.DirectionToWorld(thirdPerson->shoulderOffset + Axis::Back * thirdPerson->cameraDistance);
    return target.Position() + boom * boomShare;
}

}  // namespace Rubbleyard
