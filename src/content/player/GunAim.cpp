#include "content/player/GunAim.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/weapons/GunController.h"

namespace Rubbleyard {
namespace {

/// Nearer than this, a gun would have to be turned so far across the view that it looked broken.
constexpr float NearestAim = 3;
/// Where the view meets nothing, the shots meet it this far off.
constexpr float FarthestAim = 60;
constexpr LayerMask Aimed{Layers::Default, Layers::Ground, Layers::BodyPart};

}  // namespace

void GunAim::OnLateUpdate() {
    const auto* gun = dynamic_cast<const GunController*>(holder->currentWeapone.Get());
    if (!gun) {
        GetTransform().SetLocalRotation(Quat::Identity);
        return;
    }
    const Ray view{eye->Position(), eye->Forward()};
    const std::optional<RayHit> hit = Physics::Raycast(view, FarthestAim, Aimed, Triggers::Ignore);
    const float distance = std::clamp(hit ? hit->distance : FarthestAim, NearestAim, FarthestAim);
    const Vec3 target = view.origin + view.direction * distance;
    GetTransform().SetLocalRotation(
        Quat::Between(Axis::Forward, arm->DirectionToLocal(target - gun->m_shotPoint->Position())));
}

}  // namespace Rubbleyard
