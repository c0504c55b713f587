#include "game/player/CameraFreelookController.h"

#include "engine/physics/CapsuleController.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/GameManager.h"
#include "game/player/FpsControllerInterface.h"
#include "game/player/FreeLookWeaponController.h"
#include "game/player/HealthManager.h"
#include "game/player/MainCanvas.h"

namespace Rubbleyard {

namespace {

/// A player who flew over the boundary, or left a vehicle beyond it, is fetched back from below this height.
constexpr float LowestHeight = -50;

}  // namespace

void CameraFreelookController::OnInitialize() {
    m_characterController = Require<CapsuleController>();
}

void CameraFreelookController::ChangeState(ControllerType type) {
    // A panel that was replaced in this very frame still exists, but only until the frame ends.
    if (!controllerInterface || controllerInterface->Object().IsDoomed()) CreatePanel();
    if (controllerInterface) controllerInterface->ChangeMode(type);

    fpsCamera = GameManager::Instance()->SetActiveCamera(cameraTemplate);
    fpsCamera->follow = fpsCamera->lookAt = _cameraRoot;

    if (playerController) playerController->Exit(*this);
    if (type == ControllerType::Fps) {
        playerController = std::make_unique<FpsController>();
    } else {
        playerController = std::make_unique<SanboxController>();
    }
    playerController->Enter(*this);
    if (controllerInterface) controllerInterface->UpdateWeapone(weaponController->currentWeapone.Get());
}

void CameraFreelookController::CreatePanel() {
    controllerInterface = MainCanvas::Instance()->ChangeShowController<FpsControllerInterface>(fpsUiController);
    if (!controllerInterface) return;
    controllerInterface->m_throw.Add(*this, &CameraFreelookController::ThrowClick);
    controllerInterface->UpdateHealth(HealthManager->Fraction());
    controllerInterface->ShowArmorOf(weaponController->currentWeapone.Get());
}

void CameraFreelookController::LowerWeapon() {
    Attack(false);
    if (controllerInterface) controllerInterface->ForceUnSight();
}

void CameraFreelookController::OnUpdate() {
    if (GameManager::Instance()->controlMode != ControlMode::FPS || !HealthManager->isAlive()) return;
    if (!controllerInterface) return;
    playerController->Update(*this);
    Transform& body = GetTransform();
    if (body.Position().y < LowestHeight) body.SetPosition(GameManager::Instance()->GetRespawnPosition());
    Attack(controllerInterface->m_Attack);
}

void CameraFreelookController::OnLateUpdate() {
    playerController->LateUpdate(*this);
}

void CameraFreelookController::Attack(bool pressed) {
    WeaponController* weapon = weaponController->currentWeapone.Get();
    // A release that found the hand empty must not reach the next weapon: a grenade would be thrown at once.
    if (!weapon && !pressed) isAttack = false;
    if (!weapon || std::exchange(isAttack, pressed) == pressed) return;
    pressed ? weapon->SetAttack() : weapon->SetUnAttack();
}

void CameraFreelookController::RespawnPlayer() {
    HealthManager->ResetHealth();
    // Whatever the player last looked at, the fall or the ground where they died, a new life starts looking ahead.
    if (playerController) playerController->LevelView(*this);
    OnHealthChanged(1);
}

void CameraFreelookController::OnHealthChanged(float fraction) {
    if (controllerInterface) controllerInterface->UpdateHealth(fraction);
}

void CameraFreelookController::ThrowClick() {
    weaponController->ThrowWp();
}

}  // namespace Rubbleyard
