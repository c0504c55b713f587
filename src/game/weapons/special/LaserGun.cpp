/*
 * Each frame shows or hides the beam to match the trigger and, while it is held, adds up time
 * until a ray from the muzzle is due; what the ray meets goes to OnHit, which a subclass may
 * replace.
 */
#include "game/weapons/special/LaserGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "game/weapons/special/EnergyHit.h"

namespace Rubbleyard {

std::optional<RayHit> LaserGun::CastBeam() const {
    // Through sensors, such as a pickup's or a mine's, at which the beam would stop in thin air.
    return Physics::Raycast({m_shotPoint->Position(), m_shotPoint->Forward()}, maxDistance, attackMask,
                            Triggers::Ignore);
}

void LaserGun::OnUpdate() {
    SwitchBeam(isAttackHolding);
    if (!isAttackHolding) return;
    deltaCheck += Time::Delta();
    // With checkDuration at 0.1 and frames of 0.04 seconds, the third frame reaches 0.12 and hits;
    // the spare 0.02 is dropped, so there is at most one hit a frame.
    if (deltaCheck <= checkDuration) return;
    deltaCheck = 0;
    CheckHit();
}

void LaserGun::OnHit(const Vec3& point, const Vec3& direction, const Vec3& /*normal*/, Collider& collider) {
    const Receiver receiver = Receiver::Of(collider, ReceiverOrder::PlayerThenInteractive);
    const MaterialLevel material = receiver.Material();
    const bool masonry = receiver.voxels && (material == MaterialLevel::plaster || material == MaterialLevel::brick);
    if (!masonry || Roll() > EvenRoll) StrikeWithEnergy(*this, collider, point, direction);
}

void LaserGun::SwitchBeam(bool on) {
    // Only a change gets past this, or the loop would be started again on every frame.
    if (std::exchange(isAcive, on) == on) return;
    laserLine->SetShown(on);
    on ? loop->Play() : loop->Stop();
}

void LaserGun::CheckHit() {
    if (const auto hit = CastBeam()) OnHit(hit->point, m_shotPoint->Forward(), hit->normal, *hit->collider);
}

}  // namespace Rubbleyard
