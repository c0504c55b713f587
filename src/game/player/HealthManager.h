#pragma once

#include "engine/base/Event.h"
#include "game/characters/Actor.h"

namespace Rubbleyard {

class FreeLookWeaponController;

/// The player's health, on the rig. It is also what the AI targets.
class HealthManager : public Actor {
public:
    /// Raised with the share of the health that is left.
    Event<float> OnHealthChanged;
    /// The one on the same object, from the start on.
    Ref<FreeLookWeaponController> weaponeController;
    int maxHealth = 1000;

    int currentHealth() const { return m_currentHealth; }
    void SetCurrentHealth(int value) { m_currentHealth = std::max(value, 0); }
    bool isAlive() const override { return m_currentHealth > 0; }
    /// What a health bar should show: the share that is left, and all of it during a respawn.
    float Fraction() const;

    /// Ignored while the player is dead.
    void TakeDamage(int value, const Vec3& position = {}, const Vec3& direction = {});
    /// Moves to a respawn point, and comes back to life a moment later.
    void ResetHealth() { StartTask(Respawn(this)); }
    /// Only announces the health again.
    void AddHealth(int /*value*/) { OnHealthChanged.Raise(Fraction()); }

    void OnStart() override;

private:
    static Routine Respawn(Ref<HealthManager> self);
    void Die();

    int m_currentHealth = 0;
    bool respawning = true;
};

}  // namespace Rubbleyard
