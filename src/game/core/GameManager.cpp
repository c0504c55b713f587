/*
 * Moves a play scene between first person, possession of a character and driving, by showing and
 * hiding the rig, the first-person weapon and the third-person controller. The two leave methods
 * each undo one way of playing, and let go of the weapon or character before hiding its
 * controller. Separately, it replaces virtual cameras by priority, where all running switches
 * share `currentCamera` and `targetCamera`.
 */
#include "game/core/GameManager.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Random.h"
#include "engine/storage/Resources.h"
#include "game/characters/RagdollDrag.h"
#include "game/core/SoundManager.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/CharacterThirdController.h"
#include "game/player/MainCanvas.h"

namespace Rubbleyard {

namespace {

constexpr float CameraSwitchTime = 0.5f;

}  // namespace

void GameManager::OnCreate() {
    Singleton::OnCreate();
    const auto* stored = Use<Resources>().Find<GameConfiguration>(GameConfiguration::ResourceName);
    // Without the asset `Configuration` keeps what it had, which is empty by default, so readers
    // have to check it.
    if (stored) Configuration = *stored;
}

VirtualCamera& GameManager::SetActiveCamera(const Template<VirtualCamera>& activeCamera) {
    // During a switch the camera to replace is the one that is taking over, so that overlapping switches form a chain.
    const Ref<VirtualCamera> replaced = targetCamera ? targetCamera : currentCamera;
    VirtualCamera& camera = activeCamera.Instantiate();
    if (replaced) {
        StartRoutine(SwitchCamera(replaced, camera));
    } else {
        // The first camera has nothing to blend from and is current at once.
        currentCamera = camera;
    }
    return camera;
}

Routine GameManager::SwitchCamera(Ref<VirtualCamera> from, Ref<VirtualCamera> to) {
    targetCamera = to;
    from->priority = 0;
    to->priority = 1;
    co_await Seconds(CameraSwitchTime);
    // The old camera has to last through the wait, as the blend starts from its view. It may be
    // gone by now for other reasons.
    if (from) from->Object().Destroy();
    currentCamera = to;
    // If a switch from A to B is overtaken by one from B to C, the first ends by destroying A and
    // leaves the target at C. The second then destroys B and clears the target.
    if (targetCamera == to) targetCamera = nullptr;
}

void GameManager::ActiveFps() {
    controlMode = ControlMode::FPS;
    FpsWpObject->Show();
    freelookController->Object().Show();
    freelookController->ActiveController();
    LeaveThirdPerson();
    MainCanvas::Instance()->ShowMenu();
}

void GameManager::ActiveFps(const Vec3& m_postition) {
    Transform& rig = freelookController->GetTransform();
    rig.SetPosition(m_postition);
    // Only the horizontal part of the view is used, so looking down does not tilt the rig. It is
    // read before the switch below can change the view.
    rig.LookAlong(Horizontal(MainCamera().GetTransform().Forward()));
    controlMode = ControlMode::FPS;
    FpsWpObject->Show();
    // Here the possession ends before the rig comes back, the other way round from the overload without a position.
    characterThirdController->RealseTarget();
    freelookController->Object().Show();
    freelookController->ActiveController();
    characterThirdController->Object().Hide();
    MainCanvas::Instance()->ShowMenu();
}

void GameManager::ActiveTPS(RagdollDrag& targetPick) {
    // Checked before anything changes, so a dead target leaves the present way of playing as it
    // is.
    if (!targetPick.isAlive) return;
    controlMode = ControlMode::TPS;
    // While the first-person panel is still there to be told that its scope and trigger are let go.
    LeaveFirstPerson();
    characterThirdController->Object().Show();
    characterThirdController->ApplyControlTarget(targetPick);
}

void GameManager::CarControllerActive() {
    // Both ways are left without asking which was active, so the caller need not know where it
    // comes from.
    LeaveThirdPerson();
    LeaveFirstPerson();
    MainCanvas::Instance()->HideMenu();
}

void GameManager::LeaveFirstPerson() {
    freelookController->LowerWeapon();
    freelookController->Object().Hide();
    FpsWpObject->Hide();
}

void GameManager::LeaveThirdPerson() {
    characterThirdController->RealseTarget();
    characterThirdController->Object().Hide();
}

void GameManager::PlaySpawnEffect(const Vec3& position) {
    spawnEffect->GetTransform().SetPosition(position);
    // One effect object serves every spawn, so it is moved and stopped before it plays again.
    spawnEffect->Stop();
    spawnEffect->Play();
    SoundManager::Instance()->PlayFXSound(spawnClip);
}

Vec3 GameManager::GetRespawnPosition() const {
    return Random().Pick(respawnPositions)->Position();
}

void GameManager::RespawnPlayer() {
    freelookController->RespawnPlayer();
}

}  // namespace Rubbleyard
