#pragma once

#include "engine/scene/Template.h"
#include "game/weapons/GunController.h"

namespace Rubbleyard {

/// Keeps a flame at its muzzle while the trigger is held. A flame that it lets go burns out and ends itself.
class Flamethrowner final : public GunController, public IBotPickup {
public:
    Template<ParticleSystem> fire;

    void OnUpdate() override;
    /// Also when the gun is only put away, or the flame would burn on in mid-air.
    void OnDisable() override { LetFlameGo(); }

private:
    void LetFlameGo();

    Ref<ParticleSystem> currentFireObject;
    bool isActive = false;
};

}  // namespace Rubbleyard
