#include "game/sandbox/GiveWeapon.h"

#include "game/core/GameManager.h"
#include "game/player/FreeLookWeaponController.h"

namespace Rubbleyard {

bool GiveWeapon(WeaponController& weapon) {
    if (weapon.holder) return false;
    switch (GameManager::Instance()->controlMode) {
        case ControlMode::FPS: FreeLookWeaponController::Instance()->AttachWeapone(&weapon.Object()); return true;
        default: return false;
    }
}

}  // namespace Rubbleyard
