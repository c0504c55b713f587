#pragma once

#include "engine/physics/Collision.h"
#include "game/weapons/explosives/ExplosiveController.h"

namespace Rubbleyard {

/// Goes off at a hard impact.
class AirBom final : public ExplosiveController {
public:
    /// The greatest impulse that it survives, in newton seconds.
    float ExploisionThreshold = 10000;

    void Active() override { exploisionController->DoExploision(); }

    void OnCollisionEnter(const Collision& collision) override {
        if (Length(collision.impulse) > ExploisionThreshold) exploisionController->DoExploision();
    }
};

}  // namespace Rubbleyard
