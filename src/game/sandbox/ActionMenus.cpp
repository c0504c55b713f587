/*
 * Ties the buttons of the action menus to the object selected in the `InteractionManager`. Each
 * press looks the selection up again instead of keeping it from when the menu opened, so an object
 * that has gone or changed is dealt with then. Taking control of something closes the menu, as
 * does a successful pick-up. Lifting a reward mark works differently: the answer comes through a
 * callback, which remembers the vehicle it was asked for.
 */
#include "game/sandbox/ActionMenus.h"

#include "game/ads/AdManager.h"
#include "game/characters/RagdollDrag.h"
#include "game/core/GameManager.h"
#include "game/core/ToastMessage.h"
#include "game/sandbox/GiveWeapon.h"
#include "game/sandbox/InteractionManager.h"
#include "game/sandbox/InteractiveMenu.h"

namespace Rubbleyard {

namespace {

/// The `T` on the selected object, or null.
template <class T>
T* Selected() {
    const Ref<InteractionObject>& selection = InteractionManager::Instance()->currrentIteractionObject;
    return selection ? selection->Get<T>() : nullptr;
}

void CloseMenu() {
    InteractionManager::Instance()->UI->ClosePopup();
}

void PickUpSelection() {
    auto* weapon = Selected<WeaponController>();
    // The menu stays open if the weapon could not be given, so the player can choose something
    // else.
    if (weapon && GiveWeapon(*weapon)) CloseMenu();
}

}  // namespace

void CharacterInteractionMenu::OnStart() {
    control->SetupButton([] {
        auto* character = Selected<RagdollDrag>();
        if (!character) return;
        GameManager::Instance()->ActiveTPS(*character);
        CloseMenu();
    });
}

void RangedInteraction::OnStart() {
    pickupBtn->SetupButton(PickUpSelection);
    activeBtn->SetupButton([] {
        if (auto* weapon = Selected<WeaponController>()) weapon->Active();
    });
}

void StableInteraction::OnStart() {
    pickUp->SetupButton(PickUpSelection);
}

void ExplosiveInteraction::OnEnable() {
    if (const auto* weapon = Selected<WeaponController>()) pickupBtn->Object().SetShown(weapon->Pickupable);
}

void ExplosiveInteraction::OnStart() {
    pickupBtn->SetupButton([] {
        const auto* weapon = Selected<WeaponController>();
        // Asked again here because the button's visibility was settled when the menu was enabled,
        // and the selection may have changed since.
        if (weapon && weapon->Pickupable) PickUpSelection();
    });
    activeBtn->SetupButton([] {
        auto* weapon = Selected<WeaponController>();
        if (!weapon) return;
        weapon->Active();
        CloseMenu();
    });
}

void CarInteraction::OnEnable() {
    const auto* vehicle = Selected<InteractionObject>();
    rewardButton->Object().SetShown(vehicle && vehicle->reward);
}

void CarInteraction::OnStart() {
    controlButton->SetupButton([this] { TakeControl(); });
    rewardButton->SetupButton([this] { Unlock(); });
}

void CarInteraction::TakeControl() {
    auto* vehicle = Selected<InteractionObject>();
    // Having an `InteractionObject` does not make the selection a vehicle, so its kind is tested
    // as well.
    if (!vehicle || vehicle->interact != Interaction::Car) return;
    InteractionManager::TakeVehicle(*vehicle);
    CloseMenu();
}

void CarInteraction::Unlock() {
    // Kept in a `Ref`, since the object may be gone by the time the advertisement ends. Capturing
    // it also means that a selection made in the meantime does not get the unlock.
    const Ref vehicle = Selected<InteractionObject>();
    if (!vehicle) return;
    AdManager::Instance()->ShowReward([button = rewardButton, vehicle](bool success) {
        if (!success) return ToastMessage::_ShowAndroidToastMessage("Unlock faild!");
        // The button and the vehicle are tested separately, so the vehicle is unlocked even if the
        // menu has gone.
        if (button) button->Object().Hide();
        if (vehicle) vehicle->reward = false;
    });
}

}  // namespace Rubbleyard
