/*
 * Follows one weapon from hand to hand. AttachWeapone throws the old one, seats the new one and
 * listens to its count; a count of zero starts Reload, which fills the gun after a wait. Scope
 * view comes in from the panel through SIGHT_CHANGED and ends in ArmStart or ArmEnd. Every way of
 * losing the weapon goes through LetGo, which also closes the scope. The panel may be absent, so
 * it is looked up afresh and tested at each use.
 */
#include "game/player/FreeLookWeaponController.h"

#include "engine/animation/Animator.h"
#include "engine/async/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/ConstanceKeyword.h"
#include "game/core/EventData.h"
#include "game/core/SoundManager.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/FpsControllerInterface.h"
#include "game/player/HealthManager.h"
#include "game/player/MainCanvas.h"
#include "game/weapons/GunController.h"
#include "game/weapons/WeaponSockets.h"

namespace Rubbleyard {

namespace {

constexpr float DefaultWeaponDelay = 1;
constexpr float NormalFieldOfView = 60;
constexpr float ZoomTime = 0.25f;
constexpr float ArmTime = 0.1f;
/// A scope that zooms more than this shows the overlay in place of the weapon.
constexpr float StrongScope = 4;

}  // namespace

void FreeLookWeaponController::OnInitialize() {
    HealthManager = Get<Rubbleyard::HealthManager>();
    EventBus::AddListener(ConstanceKeyword::SIGHT_CHANGED, *this, &FreeLookWeaponController::UISightChanged);
    CallLater(&FreeLookWeaponController::AttachDefaultWp, DefaultWeaponDelay);
}

CameraFreelookController& FreeLookWeaponController::Rig() const {
    return Require<CameraFreelookController>();
}

FpsControllerInterface* FreeLookWeaponController::Panel() const {
    return Rig().controllerInterface.Get();
}

GunController* FreeLookWeaponController::HeldGun() const {
    return dynamic_cast<GunController*>(currentWeapone.Get());
}

void FreeLookWeaponController::AttachDefaultWp() {
    if (defaultWeapone) AttachWeapone(&defaultWeapone.Instantiate());
}

void FreeLookWeaponController::AttachWeapone(SceneObject* weaponObject) {
    // The throw happens before the argument is looked at, so a null object, or one without a
    // weapon, just empties the hand.
    ThrowWp();
    auto* weapon = weaponObject ? weaponObject->Get<WeaponController>() : nullptr;
    if (!weapon) return;
    currentWeapone = weapon;
    weapon->holder = this;
    weapon->ApplyFps();
    SeatWeapon(*weapon, *RangedPosition, *StablePosition, *ExplosivePosition);
    if (FpsControllerInterface* panel = Panel()) {
        panel->UpdateWeapone(weapon);
        panel->ShowArmorOf(weapon);
    }
    // Also a gun without a counter is followed, or it would stay empty for ever.
    if (GunController* gun = HeldGun()) gun->OnArmorUpdated.Add(*this, &FreeLookWeaponController::OnArmorUpdated);
    // A weapon may arrive already empty, and then no count of zero would come to start the reload.
    ReloadIfEmpty();
}

void FreeLookWeaponController::ThrowWp() {
    WeaponController* weapon = currentWeapone.Get();
    if (!weapon) return;
    weapon->holder = nullptr;
    weapon->AppyTps();
    weapon->rb->AddForce(MainCamera().GetTransform().Forward() * spawmForce);
    UnseatWeapon(*weapon);
    weapon->Release();
    // HeldGun reads currentWeapone, so the listener has to go before LetGo clears it.
    if (GunController* gun = HeldGun()) gun->OnArmorUpdated.Remove(*this, &FreeLookWeaponController::OnArmorUpdated);
    LetGo();
}

// Here the weapon is neither thrown nor unseated, and all listeners of its count are dropped, not
// just this one.
void FreeLookWeaponController::WeaponeClear() {
    if (GunController* gun = HeldGun()) gun->OnArmorUpdated.Clear();
    LetGo();
}

void FreeLookWeaponController::LetGo() {
    currentWeapone = nullptr;
    // When the whole scene goes, the weapon reports in while the panel is being destroyed too.
    FpsControllerInterface* panel = Panel();
    if (!panel || !panel->IsRunning()) return;
    // This leads through SIGHT_CHANGED to ArmEnd, which works without a gun, so currentWeapone may
    // be null by now.
    panel->ForceUnSight();
    panel->UpdateWeapone(nullptr);
}

void FreeLookWeaponController::OnArmorUpdated(int count) {
    if (FpsControllerInterface* panel = Panel()) panel->UpdateArmor(count);
    if (count == 0) reloading = StartRoutine(Reload());
}

void FreeLookWeaponController::ReloadIfEmpty() {
    const GunController* gun = HeldGun();
    // A running reload is not doubled. It fills whichever gun is in hand when it ends, including
    // one attached meanwhile.
    if (gun && !gun->IsArmorReady() && !reloading.IsRunning()) reloading = StartRoutine(Reload());
}

Routine FreeLookWeaponController::Reload() {
    SoundManager::Instance()->Reload();
    Rig().fps_arm_animator->Play("Reload");
    co_await Seconds(GunController::ReloadTime);
    // The gun is looked up again after the wait, because the one that ran empty may have been
    // thrown by then.
    if (GunController* gun = HeldGun()) gun->ResetArmor();
}

void FreeLookWeaponController::UISightChanged(const EventData& payload) {
    payload.E_Bool ? ArmStart() : ArmEnd();
}

void FreeLookWeaponController::ArmStart() {
    const GunController* gun = HeldGun();
    if (!gun) return;
    const bool strong = gun->sightRate > StrongScope;
    // A sightRate of 2 narrows the view from 60 to 30 and keeps the weapon in sight. A rate of 6
    // narrows it to 10 and counts as strong, while exactly 4 does not.
    Zoom(NormalFieldOfView, NormalFieldOfView / gun->sightRate);
    // The rest position is read only once. Later reads could catch the arm halfway through a move,
    // and it would then settle in the wrong place.
    if (!startArm) startArm = fireArmPosition->LocalPosition();
    MoveArm(armPosition->LocalPosition(), strong);
    isArming = true;
    if (!strong) return;
    activeHub = true;
    MainCanvas::Instance()->ActiveHub();
}

void FreeLookWeaponController::ArmEnd() {
    // Starts from the present angle, as the scope may be closed before the zoom in has finished.
    Zoom(Rig().fpsCamera->fieldOfView, NormalFieldOfView);
    if (startArm) MoveArm(*startArm, false);
    isArming = false;
    // The overlay is taken down only if ArmStart put it up, and only once.
    if (!std::exchange(activeHub, false)) return;
    MainCanvas::Instance()->DisableHub();
    // MoveArm above has already stopped the arm's earlier move, whose completion would hide the
    // weapon again.
    Rig().weaponeCamera->SetEnabled(true);
}

void FreeLookWeaponController::Zoom(float from, float to) {
    VirtualCamera& camera = *Rig().fpsCamera;
    zoomTween.Stop();
    zoomTween = Tween(camera, from, to, {.duration = ZoomTime}, [&camera](float angle) { camera.fieldOfView = angle; });
}

void FreeLookWeaponController::MoveArm(const Vec3& to, bool thenHideWeapon) {
    TweenDesc move{.duration = ArmTime};
    // The weapon disappears only when the arm has arrived, so the player still sees it being
    // raised.
    if (thenHideWeapon) move.onComplete = [camera = Rig().weaponeCamera] { camera->SetEnabled(false); };
    armTween.Stop();
    armTween = TweenLocalPosition(*fireArmPosition, to, std::move(move));
}

}  // namespace Rubbleyard
