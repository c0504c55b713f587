/*
 * Makes the controller on an object of its own and gives it the panel and the camera as templates,
 * each a name with a function that fills in a root object.
 */
#include "content/player/Possession.h"

#include "content/hud/PanelParts.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/Layers.h"
#include "game/player/CharacterThirdController.h"
#include "game/player/ThirdPersonControllerInterface.h"

namespace Rubbleyard {
namespace {

// Also the base of the arming mask below, so what stops the camera is part of that mask too.
constexpr LayerMask Solid{Layers::Default, Layers::Ground};
/// Over the right shoulder, so that the head does not hide the crosshair.
constexpr Vec3 Shoulder{0.9f, 0.15f, 0};

void BuildPanel(SceneObject& root) {
    auto& panel = root.Add<ThirdPersonControllerInterface>();
    Hud::AddOnFootControls(panel, panel);
    panel.exitButton = Ui::AddIconButton(root, "Exit", Hud::TopSpot(Anchor::TopRight, 2),
                                         {.icon = Icons::Exit, .text = "Leave", .keys = {Key::X}});
}

VirtualCamera& BuildCamera(SceneObject& root) {
    auto& camera = root.Add<VirtualCamera>();
    camera.thirdPerson = ThirdPersonFollow{.shoulderOffset = Shoulder, .obstacles = Solid};
    return camera;
}

}  // namespace

CharacterThirdController& CreatePossession(SceneObject& mainCamera) {
    auto& controller = SceneObject::Create("Possession").Add<CharacterThirdController>();
    controller.panelTemplate = {"ThirdPersonPanel", BuildPanel};
    controller.cameraTemplate = {"ThirdPersonCamera", BuildCamera};
    controller._mainCamera = mainCamera;
    // Body parts are added here and not to Solid, so they count for this mask without being
    // obstacles to the camera.
    controller.armingMask = Solid | LayerMask{Layers::BodyPart};
    return controller;
}

}  // namespace Rubbleyard
