/*
 * Runs a possession from start to end. ApplyControlTarget sets up camera, panel and movement,
 * OnUpdate moves the character and then works its weapon, and RealseTarget hands the character
 * back. The weapon in hand can change without this class being told, so each operating frame
 * compares it with shownWeapon and refreshes the panel when they differ. Attacking with a weapon
 * that uses IK also pulls the camera in, and whatever ends the attack lets it out again.
 */
#include "game/player/CharacterThirdController.h"

#include "engine/async/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/player/MainCanvas.h"
#include "game/player/ThirdPersonControllerInterface.h"
#include "game/weapons/GunController.h"

namespace Rubbleyard {
namespace {

constexpr float RunningDistance = 4;
constexpr float AimingDistance = 2;
constexpr float ZoomTime = 0.25f;

}  // namespace

void CharacterThirdController::ApplyControlTarget(RagdollDrag& target) {
    // A character that stayed possessed would keep its capsule on and its AI off for good.
    RealseTarget();
    tpsCamera = GameManager::Instance()->SetActiveCamera(cameraTemplate);
    currentUserController = MainCanvas::Instance()->ChangeShowController<ThirdPersonControllerInterface>(panelTemplate);
    currentCharacter = target;
    cameraTarget = target.cameraTarget;
    // The camera is used unchecked here, so cameraTemplate must yield one. The panel may be
    // missing, and is tested wherever it is used.
    tpsCamera->follow = cameraTarget;
    target.ControlStart();
    // Needs currentCharacter to be set already, because it reads the weapon from that character's
    // hand.
    ShowHeldWeapon();
    currentController = std::make_unique<ThirdCharacterLocomotionController>();
    currentController->Enter(*this);
    if (currentUserController) currentUserController->m_throw.Add(*this, &CharacterThirdController::ThrowWeapon);
}

// StopCounting comes before the early return, so the gun's listener goes even when the character
// itself has vanished. EndAttack needs currentCharacter, which is therefore cleared last.
// currentController is left in place, since a release can happen while its Update is still
// running.
void CharacterThirdController::RealseTarget() {
    StopCounting();
    if (!currentCharacter) return;
    EndAttack();
    currentCharacter->ControlEnd();
    currentCharacter->ResetAirmPoint();
    currentCharacter = nullptr;
}

void CharacterThirdController::OnUpdate() {
    if (!currentCharacter || GameManager::Instance()->controlMode != ControlMode::TPS) return;
    currentController->Update(*this);

    // Moving may have taken the character into something that killed it.
    if (!currentCharacter) return;
    const WeaponController* weapon = currentCharacter->m_tpsweaponeController->currentWeapone.Get();
    // Comparing pointers alone would miss a weapon that was destroyed: both references then give
    // null and look equal. showsWeapon still says true in that case, and the panel gets refreshed.
    if (weapon != shownWeapon.Get() || showsWeapon != (weapon != nullptr)) ShowHeldWeapon();
    if (weapon) OperateWeapon(*weapon);
}

void CharacterThirdController::OnLateUpdate() {
    if (currentCharacter) currentController->LateUpdate(*this);
}

void CharacterThirdController::OperateWeapon(const WeaponController& weapon) {
    TPSWeaponeController& hand = *currentCharacter->m_tpsweaponeController;
    const auto* gun = dynamic_cast<const GunController*>(&weapon);
    // An empty gun counts as a released button, so the attack and the aim end even while the
    // player keeps pressing. Weapons that are not guns have no such limit.
    if (currentUserController && currentUserController->m_Attack && (!gun || gun->IsArmorReady())) {
        hand.SetAttack();
        if (weapon.useIK && !arming) SetArming();
    } else {
        EndAttack();
    }
    if (!arming) return;
    // The arm follows the aim point in every frame of aiming, not just the first. A point at the
    // exact origin is ignored.
    if (const Vec3 point = GetArmingPosition(); point != Vec3()) hand.armTransform->SetPosition(point);
}

void CharacterThirdController::EndAttack() {
    currentCharacter->m_tpsweaponeController->SetUnAttack();
    if (arming) SetUnArming();
}

void CharacterThirdController::ApplyWp(WeaponController& wp) {
    if (!currentCharacter) return;
    currentCharacter->m_tpsweaponeController->AttachWeapone(wp);
    ShowHeldWeapon();
}

void CharacterThirdController::ThrowWeapon() {
    if (!currentCharacter) return;
    currentCharacter->m_tpsweaponeController->DropWp();
    ShowHeldWeapon();
}

// Must run while currentCharacter is set. StopCounting goes first because it finds the old gun
// through shownWeapon, which is overwritten below.
void CharacterThirdController::ShowHeldWeapon() {
    StopCounting();
    // Also resets an aim left over from a character that vanished while aiming, for which
    // RealseTarget returned before EndAttack.
    if (arming) SetUnArming();
    shownWeapon = currentCharacter->m_tpsweaponeController->currentWeapone;
    showsWeapon = static_cast<bool>(shownWeapon);
    if (!currentUserController) return;
    currentUserController->UpdateWeapone(shownWeapon.Get());
    currentUserController->ShowArmorOf(shownWeapon.Get());
    auto* gun = dynamic_cast<GunController*>(shownWeapon.Get());
    // Guns of another armorType are not listened to, so their counts never reach OnArmorUpdated
    // from here.
    if (gun && gun->armorType == GunController::ArmorType::single) {
        gun->OnArmorUpdated.Add(*this, &CharacterThirdController::OnArmorUpdated);
    }
}

void CharacterThirdController::StopCounting() {
    // A gun that has left the hand may count for another holder, and its counts are not the player's.
    auto* gun = dynamic_cast<GunController*>(shownWeapon.Get());
    if (gun) gun->OnArmorUpdated.Remove(*this, &CharacterThirdController::OnArmorUpdated);
}

void CharacterThirdController::OnArmorUpdated(int count) {
    if (!currentUserController) return;
    currentUserController->UpdateArmor(count);
    // This is only the sound; the gun is not refilled here.
    if (count == 0) SoundManager::Instance()->Reload();
}

Vec3 CharacterThirdController::GetArmingPosition() const {
    const Ray ray = MainCamera().ViewportRay(Vec2(0.5f));
    for (const RayHit& hit : Physics::RaycastAll(ray, maxArmingDistance, armingMask, Triggers::Ignore)) {
        // The character's own head or arm may swing through the middle of the picture.
        const bool isOwn = currentCharacter && hit.collider->Object().IsWithin(currentCharacter->Object());
        // The first hit that passes wins, so the order in which RaycastAll lists them decides.
        // Hits at distance 0, where the ray starts, are passed over.
        if (!isOwn && hit.distance > 0) return hit.point;
    }
    return ray.PointAt(maxArmingDistance);
}

void CharacterThirdController::SetArming() {
    ZoomTo(AimingDistance);
    arming = true;
}

void CharacterThirdController::SetUnArming() {
    ZoomTo(RunningDistance);
    arming = false;
}

void CharacterThirdController::ZoomTo(float distance) {
    // The new zoom starts from the present distance, so a change of mind does not make the camera
    // jump: let go at 3 on the way from 4 to 2, and it eases from 3 back to 4 in a fresh 0.25
    // seconds.
    zoom.Stop();
    if (!tpsCamera || !tpsCamera->thirdPerson) return;
    ThirdPersonFollow& boom = *tpsCamera->thirdPerson;
    zoom = Tween(*tpsCamera, boom.cameraDistance, distance, {.duration = ZoomTime},
                 [&boom](float length) { boom.cameraDistance = length; });
}

}  // namespace Rubbleyard
