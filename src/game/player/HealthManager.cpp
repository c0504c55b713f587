/*
 * Takes the player from damage to death and back to life. Health starts at 0 and OnStart goes
 * through the same respawn as later, so for the first half second the player counts as dead and
 * can't be hurt, while Fraction already shows a full bar.
 */
#include "game/player/HealthManager.h"

#include "game/core/GameManager.h"
#include "game/player/FreeLookWeaponController.h"
#include "game/player/MainCanvas.h"
#include "game/shell/MainNavigationController.h"

namespace Rubbleyard {

namespace {

constexpr float RespawnTime = 0.5f;

}  // namespace

void HealthManager::OnStart() {
    ResetHealth();
    weaponeController = Require<FreeLookWeaponController>();
}

float HealthManager::Fraction() const {
    return respawning ? 1 : InverseLerp(0, static_cast<float>(maxHealth), static_cast<float>(m_currentHealth));
}

Routine HealthManager::Respawn(Ref<HealthManager> self) {
    self->respawning = true;
    self->GetTransform().SetPosition(GameManager::Instance()->GetRespawnPosition());
    co_await Seconds(RespawnTime);
    // The component may have been destroyed during the wait, which is why the routine is static
    // and holds a reference it can test.
    if (!self) co_return;
    self->respawning = false;
    self->SetCurrentHealth(self->maxHealth);
}

void HealthManager::TakeDamage(int value, const Vec3& /*position*/, const Vec3& /*direction*/) {
    if (!isAlive()) return;
    MainCanvas::Instance()->FlashBlood();
    SetCurrentHealth(m_currentHealth - value);
    if (!isAlive()) Die();
    OnHealthChanged.Raise(Fraction());
}

void HealthManager::Die() {
    weaponeController->ThrowWp();
    MainNavigationController::Instance()->ShowDeath();
}

}  // namespace Rubbleyard
