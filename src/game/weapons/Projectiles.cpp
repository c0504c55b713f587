/*
 * Resolves a plasma hit in place of the base method, without the masonry roll.
 */
#include "game/weapons/Projectiles.h"

#include "game/core/Layers.h"
#include "game/player/HealthManager.h"

namespace Rubbleyard {

void PlasmaProjectile::OnHit(const Vec3& point, const Vec3& direction, const Vec3& normal, Collider& collider) {
    Object().Destroy();
    const Receiver receiver = Receiver::Of(collider, ReceiverOrder::PlayerThenInteractive);
    if (receiver.body) {
        GunValues().Strike(*receiver.body, point, Normalized(direction));
        CreatImpactVfx(MaterialLevel::human, point, normal);
    } else if (receiver.voxels) {
        GunValues().Strike(*receiver.voxels, point, Normalized(direction));
        CreatVfx(point);
    } else if (receiver.player) {
        // Goes round Strike, which would pass on the gun's damage, and shows no impact.
        receiver.player->TakeDamage(PlayerDamage, point, direction);
    } else if (receiver.interactive || collider.HasTag(Tags::GroundModel)) {
        // Reached for an interactive object too, which takes no damage from the bolt.
        CreatVfx(point);
    }
}

}  // namespace Rubbleyard
