/*
 * Moves a weapon between the world, the player's first-person hand and a character's hand,
 * switching colliders, body, layer and control mode to suit. Holding and Release are a pair: what
 * the first freezes and disables, the second restores, while also ending the attack and forgetting
 * the holder.
 */
#include "game/weapons/WeaponController.h"

#include "engine/render/Renderer.h"
#include "game/characters/CharacterAiController.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/Layers.h"

namespace Rubbleyard {

void IBotPickup::BotPickUp(CharacterAiController& controller) {
    TPSWeaponeController& hand = *controller.tpsWpControler;
    // IBotPickup and WeaponController are unrelated types, so the cast has to cross over through
    // the object's real class.
    if (!hand.currentWeapone && controller.isAlive()) hand.AttachWeapone(dynamic_cast<WeaponController*>(this));
}

const ColliderList& WeaponController::objectColliders() {
    // On first need, since a weapon may be put into a hand before it starts.
    if (!collected) {
        // Collected once and kept, so a collider added later is not switched.
        collected = ActiveCollidersIn(Object());
        std::erase_if(*collected, [](const Ref<Collider>& collider) { return collider->HasTag(Tags::Trigger); });
    }
    return *collected;
}

void WeaponController::EnableObjectColliders(bool enabled) {
    for (const auto& collider : objectColliders()) {
        if (collider) collider->SetEnabled(enabled);
    }
}

void WeaponController::SetSolid(bool solid) {
    EnableObjectColliders(solid);
    rb->SetKinematic(!solid);
}

void WeaponController::SetLayer(Layer layer) {
    // Hidden parts are included so that they are on the right layer when shown.
    for (const Renderer* renderer : Object().GetAllInTree<Renderer>(Search::IncludeHidden)) {
        renderer->Object().SetLayer(layer);
    }
}

void WeaponController::ApplyFps() {
    controlMode = ControlMode::FPS;
    SetLayer(Layers::FirstPersonWeapon);
}

void WeaponController::AppyTps() {
    controlMode = ControlMode::TPS;
    SetLayer(Layers::Default);
}

void WeaponController::Holding() {
    rb->SetConstraints(Constraints::FreezeAll);
    EnableObjectColliders(false);
}

void WeaponController::Release() {
    SetUnAttack();
    rb->SetConstraints(Constraints::None);
    EnableObjectColliders(true);
    SetLayer(Layers::Default);
    igroneColliders.clear();
    // With the holder cleared, a later OnDestroy notifies nobody.
    holder = nullptr;
    controlMode = ControlMode::None;
}

void WeaponController::OnDestroy() {
    // Cleared before the call, so the weapon no longer points to the holder while that lets go.
    if (IWeaponeHolder* last = std::exchange(holder, nullptr).Get()) last->WeaponeClear();
}

}  // namespace Rubbleyard
