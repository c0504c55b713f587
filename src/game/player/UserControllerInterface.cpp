/*
 * Keeps a control panel in step with the weapon in hand, from pictures and buttons to the
 * ammunition counter, and reports attack presses.
 */
#include "game/player/UserControllerInterface.h"

#include "game/core/ConstanceKeyword.h"
#include "game/core/EventData.h"
#include "game/sandbox/InteractionObject.h"
#include "game/weapons/GunController.h"

namespace Rubbleyard {

void UserControllerInterface::UpdateWeapone(const WeaponController* wp) {
    // With no weapon the old sprites stay in place, which does not show because the crosshair and
    // the attack button are hidden below.
    if (wp) {
        crosshair->sprite = wp->crosshair;
        attackImage->sprite = wp->attackSpriteUi;
    }
    ShowCrosshair(wp != nullptr);
    ShowWeaponButtons(wp != nullptr);
}

void UserControllerInterface::ShowWeaponButtons(bool show) {
    throwWeaponeButton->Object().SetShown(show);
    attackButton->Object().SetShown(show);
}

void UserControllerInterface::AttackPress() {
    EventBus::DispatchEvent(ConstanceKeyword::ATTACK_CLICK);
    // The event is sent once per press, while this flag stays on until `AttackRelease`, for code
    // that polls it.
    m_Attack = true;
}

void OnFootControls::ShowArmor(const Sprite& picture, std::string weaponName, std::string ammunition) {
    wpImage->sprite = picture;
    wpName->text = std::move(weaponName);
    armor->text = std::move(ammunition);
    armorFrameObject->Show();
}

void OnFootControls::ShowArmorOf(const WeaponController* weapon) {
    const auto* gun = dynamic_cast<const GunController*>(weapon);
    // The cast gives null both for no weapon and for one that is not a gun, so a single test
    // covers the two.
    if (!gun || gun->armorType != GunController::ArmorType::single) return HideArmor();
    ShowArmor(gun->thumbSprite, gun->Require<InteractionObject>().objectName, std::to_string(gun->currentArmor));
}

}  // namespace Rubbleyard
