/*
 * Switches the saw between two ways of cutting: a ray in each physics step in first person, and
 * contact with the blade's collider elsewhere.
 */
#include "game/weapons/melee/Chainsaw.h"

#include "engine/physics/Collision.h"

namespace Rubbleyard {

void Chainsaw::ApplyFps() {
    MeleeWeaponeController::ApplyFps();
    detechtor->Object().Hide();
}

void Chainsaw::AppyTps() {
    MeleeWeaponeController::AppyTps();
    detechtor->Object().Show();
}

void Chainsaw::Release() {
    MeleeWeaponeController::Release();
    // The saw may be let go straight from first person, where the blade was hidden.
    detechtor->Object().Show();
}

void Chainsaw::OnFixedUpdate() {
    if (controlMode != ControlMode::FPS) return;
    // Set on steps without an attack too, or the sawing animation would not stop when the button
    // is let go.
    if (m_animator) m_animator->SetBool(SawingParameter, isAttackHolding);
    if (isAttackHolding) FpsCheckHit();
}

void ChainsawBladeCollision::OnCollisionEnter(const Collision& collision) {
    controller->CutWith(GetTransform(), collision.otherCollider);
}

}  // namespace Rubbleyard
