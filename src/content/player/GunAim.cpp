#include "content/player/GunAim.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/weapons/GunController.h"

namespace Rubbleyard {
namespace {

/// Nearer than this, a gun would have to be turned so far across the view that it looked broken.
constexpr float NearestAim = 1.5f;
/// Where the view meets nothing, the shots meet it this far off.
constexpr float FarthestAim = 60;
constexpr LayerMask Aimed{Layers::Default, Layers::Ground, Layers::BodyPart};

}  // namespace

void GunAim::OnLateUpdate() {
    const auto* gun = dynamic_cast<const GunController*>(holder->currentWeapone.Get());
    Transform& socket = GetTransform();
    socket.SetLocalRotation(Quat::Identity);
    if (!gun) return;
    const Ray view{eye->Position(), eye->Forward()};
    const std::optional<RayHit> hit = Physics::Raycast(view, FarthestAim, Aimed, Triggers::Ignore);
    const float distance = std::clamp(hit ? hit->distance : FarthestAim, NearestAim, FarthestAim);
    const Vec3 target = arm->DirectionToLocal(view.origin + view.direction * distance - socket.Position());

    // The muzzle lies off the socket, so the turn must take a point of the line of shots, as far from the socket as
    // the target is, onto the target. A long gun up close needs a turn that differs much from a turn of its forward.
    const Transform& muzzle = *gun->m_shotPoint;
    const Vec3 offset = socket.DirectionToLocal(muzzle.Position() - socket.Position());
    const Vec3 along = socket.DirectionToLocal(muzzle.Forward());
    const float ahead = Dot(offset, along);
    const float reach = ahead * ahead - LengthSquared(offset) + LengthSquared(target);
    if (reach < 0) return;
    socket.SetLocalRotation(Quat::Between(offset + along * (std::sqrt(reach) - ahead), target));
}

}  // namespace Rubbleyard
