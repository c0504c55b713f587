/*
 * Gives the guns their shots. The base class's cadence calls Shot, which spends a round and
 * launches the projectile template from the muzzle. The shotgun and the sniper put off a casing
 * with CallLater, so it appears some time after the shot.
 */
#include "game/weapons/ProjectileGuns.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/core/ConstanceKeyword.h"
#include "game/core/EventData.h"

namespace Rubbleyard {
namespace {

constexpr int FewestPellets = 3;
constexpr int MostPellets = 6;
// An offset on a direction of length 1: 0.05 sideways turns a pellet by about 2.9 degrees.
constexpr float PelletScatter = 0.05f;
constexpr float PumpDelay = 0.25f;
constexpr float BoltDelay = 1;

}  // namespace

Vec3 ProjectileGun::ShotDirection() const {
    return controlMode == ControlMode::FPS ? GetShotDirectionWithinSpread(*m_shotPoint) : m_shotPoint->Forward();
}

void ProjectileGun::Launch(const Vec3& direction) {
    projectile.Instantiate({m_shotPoint->Position(), Quat::LookAlong(direction, m_shotPoint->Up())}).Shoot(*this);
}

void ProjectileGun::FireOne() {
    PlayShootAnimation();
    Launch(ShotDirection());
    PlayShotEffects();
}

void RifleController::Shot() {
    GunController::Shot();
    FireOne();
}

void MiniGun::OnUpdate() {
    if (isAttackHolding) cannon->Rotate(Axis::Up, Degrees(rotateSpeed * Time::Delta()));
    RifleController::OnUpdate();
}

void ShortgunController::Shot() {
    GunController::Shot();
    PlayShootAnimation();
    // Drawn once, so the pellets scatter around a shared direction. The 3 to 6 of them cost one
    // round.
    const Vec3 direction = ShotDirection();
    for (int pellets = Random().Int(FewestPellets, MostPellets); pellets > 0; --pellets) {
        const float sideways = Random().Real(-PelletScatter, PelletScatter);
        const float upwards = Random().Real(-PelletScatter, PelletScatter);
        Launch(direction + Vec3(sideways, upwards, 0));
    }
    CallLater(&ShortgunController::Reload, PumpDelay);
    PlayShotEffects();
}

void ShortgunController::Reload() {
    reloadPaticleCasing->Emit(1);
}

void SniperController::Shot() {
    // Not GunController::Shot, which would eject and kick at once; that waits for CreatCasing.
    SpendRound();
    if (controlMode == ControlMode::FPS) EventBus::DispatchEvent(ConstanceKeyword::FORCE_UNSIGHT);
    FireOne();
    CallLater(&SniperController::CreatCasing, BoltDelay);
}

}  // namespace Rubbleyard
