/*
 * Adds the gun, turret and tracks to the shared vehicle behaviour. OnUpdate and ApplyUIController
 * run the base version first and build on what it leaves. `shotCountdown` links the frames to the
 * gun: OnUpdate adds to it, and Shoot, called by the panel's button, tests it and sets it back to
 * zero.
 */
#include "game/vehicles/VoxelTankController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/core/SoundManager.h"
#include "game/vehicles/VarduneCarController.h"
#include "game/vehicles/VehiclePanels.h"
#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {
namespace {

/// Newtons for one step, along the shot.
constexpr float ShotJolt = 100000;

}  // namespace

void VoxelTankController::OnStart() {
    // Has to come before the base adds its handler, or `VoxelObjectDestruction` would be dropped
    // with the rest.
    mainVoxelObject->onDestructionPercentage = {};
    VoxelVehicle::OnStart();
}

void VoxelTankController::ApplyUIController(UserControllerInterface& panel) {
    VoxelVehicle::ApplyUIController(panel);
    panel.Require<TankControllerInterface>().shootButton->onClick.Add(*this, &VoxelTankController::Shoot);
}

void VoxelTankController::OnUpdate() {
    VoxelVehicle::OnUpdate();
    if (!carController) return;
    shotCountdown += Time::Delta();
    carController->Require<TankControllerInterface>().countDownImg->SetFill(shotCountdown / countdownTime);

    const Vec3 view = cameraTarget->LocalRotation().EulerAngles();
    baseTransform->SetLocalRotation(Quat::Euler(0, view.y, 0));
    cannonTransform->SetLocalRotation(Quat::Euler(view.x, 0, 0));
    SpinTracks();
}

void VoxelTankController::SpinTracks() {
    const VarduneCarController& driver = *varduneCarController;
    // At half the speed limit and 5 degrees, a `turning` component of 1 gives 2.5 degrees this
    // frame.
    const Vec2 turn = driver.turning * (wheelRotateSpeed * driver.carSpeed / static_cast<float>(driver.maxSpeed));
    for (const Ref<Transform>& wheel : leftWheels) wheel->Rotate(Axis::Right, turn.y);
    for (const Ref<Transform>& wheel : rightWheels) wheel->Rotate(Axis::Right, turn.x);
}

void VoxelTankController::Shoot() {
    // A shot needs strictly more than the reload time. With both values starting at 5, the first
    // frame of driving that adds time makes the gun ready.
    if (shotCountdown <= countdownTime) return;
    SceneObject& shell = shellTemplate.Instantiate(Placement::At(*m_shotPoint));
    SoundManager::Instance()->PlayFXSound(shootSoundClip);
    for (const Ref<ParticleSystem>& effect : shotEffects) effect->Play();
    // A velocity change leaves the shell's mass out of account.
    shell.Require<RigidBody>().AddForce(m_shotPoint->Forward() * shootForce, ForceMode::VelocityChange);
    shotCountdown = 0;
    Require<RigidBody>().AddForce(m_shotPoint->Forward() * ShotJolt);
}

void VoxelTankController::ShowState() {
    if (isControlling) {
        engineExhaustSmoke->Play();
        engineSound->Play();
    } else {
        engineExhaustSmoke->Stop();
        engineSound->Stop();
    }
    guideObject->SetShown(isAlive && !isControlling);
}

}  // namespace Rubbleyard
