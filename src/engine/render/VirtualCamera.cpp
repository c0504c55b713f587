/*
 * Places a virtual camera at its follow target, or at the end of a boom from it, and then turns it
 * towards `lookAt`. `FreeShare` casts a sphere along the boom to find how much is clear, and
 * `BoomEnd` keeps the share in use between frames.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/physics/Physics.h"
#include "engine/render/Running.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

constexpr float BoomSharePerSecond = 1.5f;

/// The share of the boom that is free of obstacles.
float FreeShare(const Transform& target, const Vec3& boom, const ThirdPersonFollow& body) {
    // A boom of no length has no direction to cast in and would be divided by below.
    if (body.obstacles == LayerMask() || IsNearZero(boom)) return 1;
    const Ray ray(target.Position(), boom);
    for (const RayHit& hit :
         Physics::SphereCastAll(ray, body.cameraRadius, Length(boom), body.obstacles, Triggers::Ignore)) {
        // A wall that the target leans on matters only if the boom runs into it.
        const bool movingAway = hit.distance == 0 && Dot(hit.point - ray.origin, boom) <= 0;
        // The first hit that counts decides, so the hits must come nearest first. One at 1 m on a
        // boom of 4 m gives 0.25.
        if (!movingAway && !hit.collider->Object().IsWithin(target.Object().Root())) return hit.distance / Length(boom);
    }
    return 1;
}

}  // namespace

void VirtualCamera::Track() {
    Transform& transform = GetTransform();
    if (follow) transform.SetPose(thirdPerson ? BoomEnd(*follow) : follow->Position(), follow->Rotation());
    // Comes after the move, as the direction depends on the new position.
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
    // From a share of 0.25, a tenth of a second in the clear gives 0.25 + 1.5 * 0.1 = 0.4.
    boomShare = std::min(FreeShare(target, boom, *thirdPerson), boomShare + BoomSharePerSecond * Time::Delta());
    return target.Position() + boom * boomShare;
}

}  // namespace Rubbleyard
