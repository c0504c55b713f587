/*
 * Adds a storm to the melee hammer: the end of an attack outside the first-person swing strikes
 * the colliders of `attackMask` around it, while the cloud is shown in the hand and hidden on
 * release.
 */
#include "game/weapons/melee/Mijonir.h"

#include "engine/physics/Physics.h"
#include "game/core/SoundManager.h"

namespace Rubbleyard {

void Mijonir::ApplyFps() {
    MeleeWeaponeController::ApplyFps();
    lightingCloud->Show();
}

void Mijonir::Holding() {
    MeleeWeaponeController::Holding();
    lightingCloud->Show();
}

void Mijonir::Release() {
    MeleeWeaponeController::Release();
    lightingCloud->Hide();
}

void Mijonir::TpsAttackEnd() {
    MeleeWeaponeController::TpsAttackEnd();
    const Vec3 center = GetTransform().Position();
    SoundManager::Instance()->PlayFXSound(stormExploisionClip);
    stormEffect.Instantiate({.position = center});
    for (const Collider* collider : Physics::OverlapSphere(center, StormRadius, attackMask)) {
        // The storm honours the same ignore list as an ordinary blow, which keeps listed colliders
        // out of it.
        if (!IsListed(igroneColliders, *collider)) StormHit(*collider, center);
    }
}

void Mijonir::StormHit(const Collider& collider, const Vec3& center) const {
    const Receiver receiver = Receiver::Of(collider, ReceiverOrder::InteractiveThenPlayer);
    const Vec3 point = collider.ClosestPoint(center);
    const Vec3 direction = Normalized(point - center);
    Rubbleyard::Attack full = Blow();
    // `Blow` brings the weapon's own `damageRadius`. The fade has to run over the radius that was
    // searched, so this must be set before `FadedOver`.
    full.range = StormRadius;
    const Rubbleyard::Attack faded = full.FadedOver(Distance(point, center));

    if (receiver.body) faded.Strike(*receiver.body, point, direction);
    if (receiver.voxels) faded.Strike(*receiver.voxels, point, direction);
    // Interactive objects and the player take the full attack, whether they stand beside the
    // hammer or at the edge of the storm.
    if (receiver.interactive) full.Strike(*receiver.interactive, point, Axis::Down);
    if (receiver.player) full.Strike(*receiver.player, point, direction);
}

}  // namespace Rubbleyard
