/*
 * Lights the blades whenever the saber is taken in hand or dragged, puts them out on release, and
 * turns their contacts into cuts outside first person.
 */
#include "game/weapons/melee/LightingSaber.h"

namespace Rubbleyard {

void LightingSaber::TpsAttackStart() {
    MeleeWeaponeController::TpsAttackStart();
    // A hand has lit the blades already; a finger has not.
    if (!holder) EnableBlades();
}

void LightingSaber::ApplyFps() {
    MeleeWeaponeController::ApplyFps();
    EnableBlades();
}

void LightingSaber::AppyTps() {
    MeleeWeaponeController::AppyTps();
    EnableBlades();
}

void LightingSaber::Holding() {
    MeleeWeaponeController::Holding();
    EnableBlades();
}

void LightingSaber::Release() {
    MeleeWeaponeController::Release();
    for (const auto& blade : las) blade->Disable();
}

void LightingSaber::EnableBlades() {
    for (const auto& blade : las) blade->Enable();
}

void LightingSaber::OnSwordTrigger(Collider& other) {
    // In first person the swing's ray finds the hit, so a blade's touch would add a second blow to
    // it.
    if (controlMode != ControlMode::FPS) CutWith(GetTransform(), other);
}

}  // namespace Rubbleyard
