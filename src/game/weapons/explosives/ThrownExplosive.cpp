#include "game/weapons/explosives/ThrownExplosive.h"

#include "game/weapons/WeaponSockets.h"
#include "game/weapons/explosives/DrawTrajectory.h"

namespace Rubbleyard {

void ThrownExplosive::SetAttack() {
    if (controlMode != ControlMode::TPS) ariming = true;
}

void ThrownExplosive::SetUnAttack() {
    if (controlMode != ControlMode::TPS) Throw();
}

void ThrownExplosive::ApplyFps() {
    ExplosiveController::ApplyFps();
    SetSolid(false);
}

void ThrownExplosive::AppyTps() {
    ExplosiveController::AppyTps();
    SetSolid(true);
}

void ThrownExplosive::Release() {
    // First of all: the base calls `SetUnAttack`, which in any other mode would throw again without end.
    AppyTps();
    rb->AddForce(ThrowForce());
    UnseatWeapon(*this);
    ExplosiveController::Release();
    ariming = false;
    currentTrajectory->HideTrajectory();
}

void ThrownExplosive::OnLateUpdate() {
    if (ariming) currentTrajectory->UpdateTrajectory(ThrowForce(), *rb, GetTransform().Position());
}

void ThrownExplosive::Throw() {
    const Ref<IWeaponeHolder> thrower = holder;
    const bool arms = IsAvaiable || ariming;
    Release();
    if (arms) Arm();
    // Also when it does not arm: it has left the hand either way, and a holder that kept it would throw it again.
    if (thrower) thrower->WeaponeClear();
}

}  // namespace Rubbleyard
