#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "game/core/Singleton.h"
#include "game/player/ThirController.h"

namespace Rubbleyard {

class RagdollDrag;
class ThirdPersonControllerInterface;
class VirtualCamera;
class WeaponController;

/// Drives the character that the player possesses: its panel, its camera, its movement and its weapon.
class CharacterThirdController : public Singleton<CharacterThirdController> {
public:
    Template<> panelTemplate;
    Template<VirtualCamera> cameraTemplate;
    Ref<SceneObject> _mainCamera;
    /// What the aim ray hits.
    LayerMask armingMask;
    float maxArmingDistance = 50;

    Ref<RagdollDrag> currentCharacter;
    Ref<ThirdPersonControllerInterface> currentUserController;
    /// The pivot of the orbit.
    Ref<Transform> cameraTarget;
    Ref<VirtualCamera> tpsCamera;
    /// The camera is pulled in, and the character faces what it aims at.
    bool arming = false;

    /// Possesses `target`, after letting go of any character held before.
    void ApplyControlTarget(RagdollDrag& target);
    /// Ends the attack and the possession; does nothing when no character is held.
    void RealseTarget();
    /// Gives a weapon to the possessed character.
    void ApplyWp(WeaponController& wp);
    void OnArmorUpdated(int count);

    /// What lies under the middle of the screen, or the far end of the aim ray.
    Vec3 GetArmingPosition() const;
    void SetArming();
    void SetUnArming();

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void OperateWeapon(const WeaponController& weapon);
    void EndAttack();
    void ThrowWeapon();
    /// Shows the controls and the counter of whatever the character holds now.
    void ShowHeldWeapon();
    void StopCounting();
    void ZoomTo(float distance);

    std::unique_ptr<ThirController> currentController;
    /// The panel shows a weapon, though that may have left the hand since.
    bool showsWeapon = false;
    Ref<WeaponController> shownWeapon;
    RoutineHandle zoom;
};

}  // namespace Rubbleyard
