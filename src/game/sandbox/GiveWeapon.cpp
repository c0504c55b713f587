/*
 * Routes a weapon nobody holds by the current control mode: to the free-look weapon controller in
 * FPS, to the third-person character in TPS, and nowhere in other modes.
 */
#include "game/sandbox/GiveWeapon.h"

#include "game/core/GameManager.h"
#include "game/player/CharacterThirdController.h"
#include "game/player/FreeLookWeaponController.h"

namespace Rubbleyard {

bool GiveWeapon(WeaponController& weapon) {
    if (weapon.holder) return false;
    const GameManager& game = *GameManager::Instance();
    switch (game.controlMode) {
        case ControlMode::FPS: FreeLookWeaponController::Instance()->AttachWeapone(&weapon.Object()); return true;
        case ControlMode::TPS: game.characterThirdController->ApplyWp(weapon); return true;
        default: return false;
    }
}

}  // namespace Rubbleyard
