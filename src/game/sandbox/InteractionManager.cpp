/*
 * Two routes fill the one selection: `SetInteractionObject`, called from outside, and `Probe`, run
 * from the physics step. `rayCastInteractive` arbitrates between them: while it is false, a probed
 * object cannot replace the selection, and hiding the button or clearing the selection sets it
 * again. A click on the button checks the selection, goes through an advertisement if the object
 * asks for one, and ends in `ActiveRay`. That checks once more, since the object may have died or
 * gone while the advertisement ran.
 */
#include "game/sandbox/InteractionManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/ads/AdManager.h"
#include "game/core/GameManager.h"
#include "game/core/ToastMessage.h"
#include "game/sandbox/InteractiveMenu.h"
#include "game/shell/ButtonClick.h"

namespace Rubbleyard {

namespace {

constexpr float ProbeInterval = 2;

/// A character's death is recorded on its ragdoll alone.
bool IsUsable(const InteractionObject& object) {
    // An object without a ragdoll is judged by its own flag alone; a character needs both flags.
    const auto* character = object.Get<RagdollDrag>();
    return object.isAlive && (!character || character->isAlive);
}

}  // namespace

void InteractionManager::OnInitialize() {
    rayInteractiveButton->SetupButton([this] { RayInteractiveClick(); });
}

void InteractionManager::SetInteractionObject(InteractionObject& selectedObject) {
    if (selectedObject.interact == Interaction::Car) return TakeVehicle(selectedObject);
    // Has to come before the flag is cleared below: hiding sets `rayCastInteractive` to true, and
    // the next probed object would then replace the selection under the open menu.
    if (isShowRayInteractive) HideRayInteractive();
    currrentIteractionObject = selectedObject;
    rayCastInteractive = false;
    UI->UpdateData(selectedObject);
    UI->Object().Show();
}

void InteractionManager::ClearSelection() {
    currrentIteractionObject = nullptr;
    rayCastInteractive = true;
}

void InteractionManager::TakeVehicle(InteractionObject& vehicle) {
    // A wreck leaves the control mode and the button as they are.
    if (!vehicle.isAlive) return;
    // Left up, the button would offer the vehicle again, advertisement and all, to its own driver.
    Instance()->HideRayInteractive();
    vehicle.Require<InteractionObject>().TakeControl();
    GameManager::Instance()->controlMode = ControlMode::Car;
}

void InteractionManager::OnFixedUpdate() {
    deltaRay += Time::Delta();
    // Step times add up until they pass the interval; the count then restarts from zero, without
    // carrying the excess over.
    if (deltaRay <= ProbeInterval) return;
    deltaRay = 0;
    Probe();
}

void InteractionManager::Probe() {
    const auto hit = Physics::Raycast(MainCamera().ViewportRay(Vec2(0.5f)), raycastDistance, rayCastInteractiveMask);
    auto* object = hit ? hit->collider->Get<InteractionObject>() : nullptr;
    auto* limb = hit ? hit->collider->Get<RagdollDrag::Dragger>() : nullptr;
    // An interaction object wins over a limb on the same collider. A limb of the character under
    // control counts as finding nothing, so it takes the button down.
    if (object) {
        OfferObject(*object);
    } else if (limb && !limb->Parent->isControlling) {
        OfferCharacter(*limb);
    } else if (isShowRayInteractive) {
        HideRayInteractive();
    }
}

void InteractionManager::OfferObject(InteractionObject& object) {
    // False while a menu is open or a vehicle is on offer, so a second probe of the same vehicle
    // changes nothing.
    if (!rayCastInteractive) return;
    currrentIteractionObject = object;
    // A button left over from a character would ask for an advertisement, and then have nothing to hand over.
    if (object.interact != Interaction::Car || !object.isAlive) return HideRayInteractive();
    // Keeps the vehicle selected until the button is hidden, for example by a probe that finds
    // nothing.
    rayCastInteractive = false;
    ShowRayInteractive();
}

void InteractionManager::OfferCharacter(RagdollDrag::Dragger& limb) {
    const RagdollDrag& character = *limb.Parent;
    if (!character.isAlive) return;
    // A limb seen before leaves the selection alone, unless the button would then stand for something else.
    const bool seenBefore = std::exchange(currentDragger, limb) == Ref(limb);
    // Limbs are compared, not characters: another limb of the same body counts as new and selects
    // its character again.
    if (!seenBefore || rayCastInteractive) currrentIteractionObject = character.Get<InteractionObject>();
    ShowRayInteractive();
}

void InteractionManager::ShowRayInteractive() {
    // A character may lack an `InteractionObject`, which leaves the selection null; the button
    // must not appear with nothing behind it.
    if (!currrentIteractionObject) return;
    rayReward->SetShown(currrentIteractionObject->reward);
    isShowRayInteractive = true;
    rayInteractiveButton->Object().Show();
}

void InteractionManager::HideRayInteractive() {
    isShowRayInteractive = false;
    rayCastInteractive = true;
    rayInteractiveButton->Object().Hide();
}

bool InteractionManager::CheckSelection() {
    const bool usable = currrentIteractionObject && IsUsable(*currrentIteractionObject);
    if (!usable) HideRayInteractive();
    return usable;
}

void InteractionManager::RayInteractiveClick() {
    if (!CheckSelection()) return;
    if (!currrentIteractionObject->reward) return ActiveRay();
    // The answer can arrive after this manager is gone, so the callback holds a `Ref` and tests it
    // instead of capturing `this`.
    AdManager::Instance()->ShowReward([self = Ref(this)](bool success) {
        if (self) self->OnRewardResult(success);
    });
}

void InteractionManager::OnRewardResult(bool success) {
    Log::Error("{}", success);
    if (success) {
        Log::Error("ActiveRay");
        ActiveRay();
    } else {
        Log::Error("_ShowAndroidToastMessage");
        ToastMessage::_ShowAndroidToastMessage("Reward Faild!");
    }
}

void InteractionManager::ActiveRay() {
    if (!CheckSelection()) return;
    if (currrentIteractionObject->interact == Interaction::Car) return TakeVehicle(*currrentIteractionObject);
    if (currrentIteractionObject->interact == Interaction::Character) {
        GameManager::Instance()->ActiveTPS(currrentIteractionObject->Require<RagdollDrag>());
        HideRayInteractive();
    }
    // Unlike `InteractiveMenu::ClosePopup`, this leaves the selection in place. Kinds other than
    // vehicles and characters get here with nothing taken over.
    UI->Object().Hide();
}

}  // namespace Rubbleyard
