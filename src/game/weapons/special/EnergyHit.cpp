#include "game/weapons/special/EnergyHit.h"

#include "game/player/HealthManager.h"

namespace Rubbleyard {
namespace {

constexpr int PlayerDamage = 100;

}  // namespace

void StrikeWithEnergy(const GunController& gun, const Collider& collider, const Vec3& point, const Vec3& direction) {
    const Attack attack = gun.HitValues();
    const Receiver receiver = Receiver::Of(collider, ReceiverOrder::PlayerThenInteractive);
    if (receiver.body) {
        attack.Strike(*receiver.body, point, Normalized(direction));
    } else if (receiver.voxels) {
        attack.Strike(*receiver.voxels, point, Normalized(direction));
    } else if (receiver.player) {
        receiver.player->TakeDamage(PlayerDamage, point, direction);
    } else if (receiver.interactive && Roll() > EvenRoll) {
        // At the point hit: at the gun's own position the hole would be torn where the object is not.
        attack.Strike(*receiver.interactive, point, gun.GetTransform().Forward());
    }
}

}  // namespace Rubbleyard
