/*
 * Carries a vehicle through being free, driven and wrecked, with `isControlling` and `isAlive` as
 * its state. TakeControl sets up panel, driver and camera; LetGo ends the driving, whether the
 * player leaves by the button, falls out or takes over something else. ShowState runs after the
 * flags change, so that the subclass's guides and sounds follow them. Damage arrives as an event
 * from the voxel object.
 */
#include "game/vehicles/VoxelVehicle.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Random.h"
#include "game/core/GameManager.h"
#include "game/player/MainCanvas.h"
#include "game/vehicles/VarduneCarController.h"
#include "game/vehicles/VehiclePanels.h"
#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {
namespace {

constexpr int ShortestWreckSeconds = 5;
constexpr int LongestWreckSeconds = 14;

// A button that the panel lacks reaches the driver as null.
Ref<SceneObject> ObjectOf(const Ref<VarduneTouchInput>& button) {
    return button ? &button->Object() : nullptr;
}

}  // namespace

void VoxelVehicle::OnStart() {
    varduneCarController = Require<VarduneCarController>();
    mainVoxelObject->destroyDestructionPercentage = true;
    mainVoxelObject->onDestructionPercentage.Add(*this, &VoxelVehicle::VoxelObjectDestruction);
    Require<RigidBody>().onFellOut.Add(*this, &VoxelVehicle::OnFellOut);
}

void VoxelVehicle::OnUpdate() {
    // Comes first, so that a player who has gone over to something else no longer turns this
    // orbit.
    LetGoIfPlayerLeft();
    if (isAlive && isControlling) orbit.Turn(*cameraTarget);
}

void VoxelVehicle::TakeControl() {
    if (!isAlive) return;
    GameManager& game = *GameManager::Instance();
    game.CarControllerActive();
    // LetGoIfPlayerLeft compares this panel with the canvas's current one; an outdated value here
    // would end the driving at the next update.
    carController = MainCanvas::Instance()->ChangeShowController(panelTemplate);
    ApplyUIController(*carController);
    carController->Require<DrivingControls>().onExitControlClicked.Add(*this, &VoxelVehicle::ExitControl);
    virtualCamera = game.SetActiveCamera(cameraTemplate);
    virtualCamera->follow = cameraTarget;
    // Has to follow ApplyUIController, which sets `isControlling`.
    ShowState();
    throttleVTI = varduneCarController->throttleVTI;
    reverseVTI = varduneCarController->reverseVTI;
}

// An override has to call this version, which marks the vehicle as driven and hands the panel's
// buttons to the driver.
void VoxelVehicle::ApplyUIController(UserControllerInterface& panel) {
    isControlling = true;
    const auto& controls = panel.Require<DrivingControls>();
    VarduneCarController& driver = *varduneCarController;
    driver.useTouchControls = true;
    driver.throttleButton = ObjectOf(controls.ThrottleButton);
    driver.reverseButton = ObjectOf(controls.ReverseButton);
    driver.turnLeftButton = ObjectOf(controls.TurnLeftButton);
    driver.turnRightButton = ObjectOf(controls.TurnRightButton);
    driver.handbrakeButton = ObjectOf(controls.HandbrakeButton);
    driver.carSpeedText = controls.speedText;
    driver.SetupControl();
}

void VoxelVehicle::ExitControl() {
    LetGo();
    GameManager::Instance()->ActiveFps(MainCamera().GetTransform().Position());
}

void VoxelVehicle::LetGo() {
    isControlling = false;
    ShowState();
}

void VoxelVehicle::LetGoIfPlayerLeft() {
    // Whatever else the player takes over, a vehicle or a character, brings its own panel.
    if (isControlling && MainCanvas::Instance()->currentShowUIController != carController) LetGo();
}

void VoxelVehicle::OnFellOut() {
    if (!isControlling) return;
    LetGo();
    // Unlike ExitControl, this does not put the player where the camera is.
    GameManager::Instance()->ActiveFps(GameManager::Instance()->GetRespawnPosition());
}

void VoxelVehicle::VoxelObjectDestruction(const Vec3& /*point*/, float /*strength*/, float fraction) {
    // `fraction` is what is left: with a threshold of 0.8, 0.81 does nothing and 0.8 wrecks. Later
    // hits find `isAlive` false and do not start the wreck again.
    if (isAlive && fraction <= destroyThreshold) OnObjectDestroyed();
}

void VoxelVehicle::OnObjectDestroyed() {
    isAlive = false;
    // Comes before ExitControl, which would pull a player who is already in another vehicle back
    // into first person.
    LetGoIfPlayerLeft();
    if (isControlling) ExitControl();
    for (const Ref<ParticleSystem>& effect : destroyedEffects) {
        if (effect) effect->Play();
    }
    if (destroySound) destroySound->Play();
    Object().DestroyAfterRealTime(static_cast<float>(Random().Int(ShortestWreckSeconds, LongestWreckSeconds)));
    // A vehicle that nobody was driving has not passed through LetGo, so its guide is hidden here.
    ShowState();
}

void VoxelCarInteraction::ShowState() {
    pickupGuide->SetShown(isAlive && !isControlling);
    // A parked car is silent, or the town would never stop droning.
    AudioSource* engine = varduneCarController->carEngineSound.Get();
    if (!engine) return;
    if (isControlling) {
        engine->Play();
    } else {
        engine->Stop();
    }
}

}  // namespace Rubbleyard
