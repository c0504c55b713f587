#pragma once

#include "engine/scene/Template.h"
#include "game/weapons/GunController.h"

namespace Rubbleyard {

/// Fires a rocket, which flies as a free body and explodes at what it touches.
class RocketLaucher final : public GunController, public IBotPickup {
public:
    Template<RigidBody> rocket;
    /// The rocket's speed, in metres a second.
    float shootForce = 200;

protected:
    void Shot() override;
};

}  // namespace Rubbleyard
