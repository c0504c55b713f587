/*
 * Assembles the player from a root on the ground and a head at eye height, then links the
 * components through references on the rig. A change of health goes from the health manager to two
 * listeners, the rig and the sounds. The game manager gets the rig and the arms at the end, and
 * has to outlive neither step of that wiring being skipped, since the sounds read the rig through
 * it.
 */
#include "content/player/PlayerRig.h"

#include "content/hud/FirstPersonPanel.h"
#include "content/player/Arms.h"
#include "content/player/PlayerSounds.h"
#include "content/weapons/Guns.h"
#include "engine/physics/CapsuleController.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/Layers.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/FreeLookWeaponController.h"
#include "game/player/HealthManager.h"

namespace Rubbleyard {

namespace {

constexpr float EyeHeight = 1.65f;

// Draws nothing but the first-person weapon layer, as an overlay. The near plane of 0.02 keeps a
// gun held close to the eye from being cut open.
Camera& AddWeaponCamera(SceneObject& head) {
    Camera& camera = head.AddChild("WeaponCamera").Add<Camera>();
    camera.layers = {Layers::FirstPersonWeapon};
    camera.backdrop = Backdrop::Overlay;
    camera.depth = 1;
    camera.nearPlane = 0.02f;
    camera.farPlane = 60;
    return camera;
}

VirtualCamera& BuildView(SceneObject& root) {
    return root.Add<VirtualCamera>();
}

}  // namespace

CameraFreelookController& CreatePlayerRig(GameManager& game, float yaw) {
    SceneObject& root = SceneObject::Create("Player", game.GetRespawnPosition(), Quat::Euler(0, yaw, 0));
    SceneObject& head = root.AddChild("Head", {0, EyeHeight, 0});
    root.SetTag(Tags::Character);
    root.SetLayer(Layers::Player);
    root.Add<CapsuleController>();
    root.Add<ActorController>();

    auto& rig = root.Add<CameraFreelookController>();
    // The view hangs on the head, 1.65 above the root, so the root's own position stays at the
    // feet.
    rig.cameraTarget = rig._cameraRoot = head.GetTransform();
    rig.cameraTemplate = {"FirstPersonCamera", BuildView};
    rig.weaponeCamera = AddWeaponCamera(head);
    rig.fpsUiController = Hud::FirstPersonPanel();
    rig.HealthManager = root.Add<HealthManager>();
    rig.HealthManager->OnHealthChanged.Add(rig, &CameraFreelookController::OnHealthChanged);
    rig.weaponController = root.Add<FreeLookWeaponController>();
    rig.weaponController->defaultWeapone = Guns::Pistol();

    // Apart from the rig, which is hidden while a character is possessed.
    auto& sounds = SceneObject::Create("PlayerSounds").Add<PlayerSounds>();
    sounds.game = game;
    sounds.feet = Footfalls::AddFeet(root);
    rig.HealthManager->OnHealthChanged.Add(sounds, &PlayerSounds::OnHealthChanged);

    game.freelookController = rig;
    game.FpsWpObject = AddArms(head, rig);
    return rig;
}

}  // namespace Rubbleyard
