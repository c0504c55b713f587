#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "game/core/Singleton.h"
#include "game/player/ControllerType.h"
#include "game/player/PlayerController.h"

namespace Rubbleyard {

class Animator;
class Camera;
class CapsuleController;
class FpsControllerInterface;
class FreeLookWeaponController;
class HealthManager;
class VirtualCamera;

/// The player's own body, the first-person rig. It is hidden while the player controls anything else.
class CameraFreelookController : public Singleton<CameraFreelookController> {
public:
    using ControllerType = Rubbleyard::ControllerType;

    /// Has the bool "isMoving", the trigger "jump" and the state "Reload".
    Ref<Animator> fps_arm_animator;
    Ref<Rubbleyard::HealthManager> HealthManager;
    /// Draws the held weapon; first-person shots are aimed from it.
    Ref<Camera> weaponeCamera;
    /// What the virtual camera follows.
    Ref<Transform> _cameraRoot;
    Ref<VirtualCamera> fpsCamera;
    Template<VirtualCamera> cameraTemplate;
    Ref<CapsuleController> m_characterController;
    /// Carries the pitch of the view; optional.
    Ref<Transform> cameraTarget;
    /// The first-person panel, while it is in the HUD's slot.
    Ref<FpsControllerInterface> controllerInterface;
    Template<> fpsUiController;
    Ref<FreeLookWeaponController> weaponController;

    void ActiveController() { ChangeState(ControllerType::Fps); }
    void FpsActive() { ChangeState(ControllerType::Fps); }
    void SanboxActive() { ChangeState(ControllerType::Sanbox); }
    void ChangeState(ControllerType type);
    /// Ends the attack and scope view, before the player goes elsewhere.
    void LowerWeapon();

    void RespawnPlayer();
    void OnHealthChanged(float fraction);
    void ThrowClick();

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void OnInitialize() override;

    void CreatePanel();
    /// Tells the held weapon when the attack button changes.
    void Attack(bool pressed);

    std::unique_ptr<PlayerController> playerController;
    bool isAttack = false;
};

/// A marker that templates may carry.
class ActorController : public Component {};

}  // namespace Rubbleyard
