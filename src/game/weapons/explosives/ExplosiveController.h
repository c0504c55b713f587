#pragma once

#include "game/weapons/WeaponController.h"
#include "game/weapons/explosives/ExploisionObject.h"

namespace Rubbleyard {

/// Base of the weapons that only decide when their blast goes off.
class ExplosiveController : public WeaponController {
public:
    Ref<ExploisionObject> exploisionController;
};

}  // namespace Rubbleyard
