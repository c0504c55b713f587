#pragma once

#include <vector>

#include "game/blade/LaserSword.h"
#include "game/weapons/melee/MeleeWeaponeController.h"

namespace Rubbleyard {

/// A hilt whose laser blades are out while it is held or dragged.
class LightingSaber final : public MeleeWeaponeController, public IBotPickup {
public:
    std::vector<Ref<Tavrensk::LaserSword>> las;

    void TpsAttackStart() override;
    void ApplyFps() override;
    void AppyTps() override;
    void Holding() override;
    void Release() override;

    /// For a template to connect to the blades' trigger events.
    void OnSwordTrigger(Collider& other);

    void OnUpdate() override { KeepSwinging(); }

private:
    void EnableBlades();
};

}  // namespace Rubbleyard
