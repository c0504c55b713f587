/*
 * Builds a scene in which a robot swings a glowing blade through a thing on a pedestal and is
 * stopped by a second, standing blade. The swing clip and the places of both pedestals come from
 * the same yaw constants, so the blade meets them by construction. The demo component is handed
 * the animator, blade, cameras and buttons as they are made. The robot has to be built before the
 * yard, which subscribes to its blade's slice event to bring in the next target.
 */
#include "content/demos/BladeDemo.h"

#include "content/hud/PanelParts.h"
#include "content/maps/Land.h"
#include "content/props/Sliceables.h"
#include "content/scenes/Scenes.h"
#include "content/shell/Shell.h"
#include "content/ui/Widgets.h"
#include "content/voxels/Palette.h"
#include "content/voxels/PlainModel.h"
#include "content/weapons/LaserBlade.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/RigidBody.h"
#include "game/demos/Example_Demo.h"
#include "game/shell/Loading.h"

namespace Rubbleyard {
namespace {

using Tavrensk::Example_Demo;

// These serve both as model names and as the part names that the key poses turn, so the two have
// to stay the same.
constexpr std::string_view Torso = "RobotTorso";
constexpr std::string_view Arm = "RobotArm";
constexpr std::string_view Hilt = "LightSaber";

/// How far the robot has turned to its right as its level blade meets the target, and as the other blade stops it.
constexpr float TargetYaw = 0;
// Negative is to the left: the level sweep starts at 85 on the right, passes the target at 0 and
// ends here.
constexpr float ParryYaw = -70;
/// From the shoulder to the middle of the blade.
constexpr float Reach = 1.3f;

/// Puts the next thing on the pedestal a while after the last was cut.
class Restocker final : public Component {
public:
    // Has to be filled in before `OnStart`, which already places the first thing there.
    Site site;

    void OnStart() override { Restock(); }
    void OnSliced() {
        // Each cut restarts the wait: cuts at 0 s and 1.5 s give a single restock, at 3.5 s.
        CancelCalls(&Restocker::Restock);
        CallLater(&Restocker::Restock, Pause);
    }

private:
    static constexpr float Pause = 2;

    void Restock() {
        for (SceneObject* root : RootObjects()) {
            // Clears the last thing away before the next takes its site. Only root objects are
            // looked at, so the tag on a child has no effect.
            if (root->HasTag(Tags::Player)) root->Destroy();
        }
        Sliceables::Place(served++, site);
    }

    std::size_t served = 0;
};

// Torso yaw, then arm and blade pitch. The blade hangs from the arm, so the pitches add up: an arm
// at 22 and a blade at -95 leave the blade at -73, and two zeros make it level.
KeyPose Stance(float turn, float armPitch, float bladePitch) {
    return {Turn(Torso, 0, turn), Turn(Arm, armPitch), Turn(Hilt, bladePitch)};
}

SharedController RobotController() {
    const KeyPose guard = Stance(12, 22, -95);
    const KeyPose parried = Stance(ParryYaw, 0, 0);
    const SharedClip idle =
        MakeClip({.name = "Idle", .loop = true, .length = 3, .keys = {{0, guard}, {1.5f, Stance(22, 16, -80)}}});
    // The blade is level by 0.55 s and stays so while the torso sweeps from 85 to -70, through the
    // target. The repeated key then holds it against the other blade from 0.9 s to 1.6 s.
    const SharedClip hit = MakeClip({.name = "Hit",
                                     .keys = {{0, guard},
                                              {0.35f, Stance(80, -5, -50)},
                                              {0.55f, Stance(85, 0, 0)},
                                              {0.9f, parried},
                                              {1.6f, parried},
                                              {1.95f, Stance(-50, 5, -90)},
                                              {2.4f, guard}}});
    // Both states take this one, so the trigger also breaks off a hit. Left alone, a hit goes back
    // to idle at its end.
    const Transition toIdle{"Idle", {Condition::Triggered(Example_Demo::IdleTrigger)}};
    const Transition toHit{"Hit", {Condition::Triggered(Example_Demo::HitTrigger)}};
    return MakeController(
        {.parameters = {{std::string(Example_Demo::IdleTrigger)}, {std::string(Example_Demo::HitTrigger)}},
         .layers = {
             {.states = {{.name = "Idle", .clip = idle, .transitions = {toIdle, toHit}},
                         {.name = "Hit", .clip = hit, .transitions = {toIdle, {.to = "Idle", .atEnd = true}}}}}}});
}

void CreateRobot(Example_Demo& demo) {
    SceneObject& robot = SceneObject::Create("Robot");
    robot.Add<RigidBody>(RigidBodyDesc{.kinematic = true});
    AddModel(robot, "RobotLegs");
    // The torso hangs from the root beside the legs, and carries the arm and the hilt. Turning it
    // swings the blade round while the legs stand still.
    SceneObject& torso = AddModel(robot, Torso, InfoOf("RobotLegs").Mark("Waist"));
    SceneObject& arm = AddModel(torso, Arm, InfoOf(Torso).Mark("Shoulder"));
    demo.laserSword = AddLaserBlade(AddModel(arm, Hilt, InfoOf(Arm).Mark("Grip")), Palette::Cyan);
    demo.characterAnimator = robot.Add<Animator>(RobotController());
}

/// Where the middle of the level blade is when the robot has turned by `yaw`.
Vec3 BladeAt(float yaw) {
    // Follows the same chain as `CreateRobot`, with arm and blade level as in the sweep. It adds
    // no position for the robot, so moving that from the origin needs a change here too.
    return InfoOf("RobotLegs").Mark("Waist") +
           Quat::Euler(0, yaw, 0) * (InfoOf(Torso).Mark("Shoulder") + Axis::Forward * Reach);
}

Block Pedestal(const Vec3& top, float side) {
    // The block is placed by its centre: a top at 0.8 m gives a centre at 0.4 m and a height of
    // 0.8 m, which reaches down to the ground at 0.
    return {{top.x, top.y / 2, top.z}, {side, top.y, side}, Palette::Stone};
}

void CreateYard(Example_Demo& demo) {
    const Vec3 targetFoot = BladeAt(TargetYaw) + Axis::Down * 0.27f;
    const Vec3 parryFoot = BladeAt(ParryYaw) + Axis::Down * 0.75f;
    GroundPlan ground(Palette::Grass);
    ground.PaintDisc({}, 4.5f, Palette::Terracotta);
    ground.PaintDisc({}, 4, Palette::Sand);
    CreateLand(ground, std::array{Pedestal(targetFoot, 0.6f), Pedestal(parryFoot, 0.3f)});

    SceneObject::Create("Sun", {}, Quat::Euler(48, 150, 0)).Add<Light>(LightKind::Sun);
    SceneObject& scenery = SceneObject::Create("Scenery");
    for (int tree = 0; tree < 12; ++tree) {
        // The trees stand 30 degrees apart, in turn 11 m and 15 m out, and every third is a pine.
        const Quat heading = Quat::Euler(0, static_cast<float>(tree) * FullTurn / 12, 0);
        AddModel(scenery, tree % 3 == 0 ? "Pine" : "Cherry", heading * Axis::Forward * (tree % 2 == 0 ? 11.0f : 15.0f));
    }
    // The hilt starts 0.1 m above a foot that is 0.75 m below the robot's blade, so the blades
    // cross 0.65 m up from it.
    AddLaserBlade(AddModel(scenery, Hilt, parryFoot + Axis::Up * 0.1f, Quat::LookAlong(Axis::Up, Axis::Back)),
                  Palette::Red)
        .slicing = false;

    auto& restocker = scenery.Add<Restocker>();
    restocker.site = {.x = targetFoot.x, .z = targetFoot.z, .yaw = 90, .height = targetFoot.y};
    demo.laserSword->OnSliceEnd.Add(restocker, &Restocker::OnSliced);
}

Camera& CreateCamera(std::string name, const Vec3& position, const Vec3& focus) {
    SceneObject& eye = SceneObject::Create(std::move(name), position, Quat::LookAlong(focus - position));
    eye.SetTag(Tags::MainCamera);
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 45;
    return camera;
}

void CreateControls(Example_Demo& demo) {
    SceneObject& canvas = Ui::CreateCanvas("Demo controls", 0);
    Ui::AddIconButton(canvas, "Home", Hud::TopSpot(Anchor::TopLeft, 0), {.icon = Icons::Home, .keys = {Key::Escape}})
        .onClick.Add(canvas, [] { Loading::Instance()->LoadScene(Scenes::Home); });

    constexpr Vec2 ButtonSize{190, 84};
    SceneObject& row = Ui::AddGrid(canvas, "Buttons", UiBox::Inside(Anchor::Bottom, {0, 28}, {860, ButtonSize.y}),
                                   {.cellSize = ButtonSize, .columns = 4, .alignment = Anchor::Center});
    const auto add = [&row](const std::string& text, const Sprite& icon, Ui::ButtonLook look) -> UiButton& {
        return Ui::AddTextButton(row, text, {}, {.icon = icon, .text = text, .look = look});
    };
    demo.showButton = add("Show", Icons::Bolt, Ui::ButtonLook::Glass);
    demo.hideButton = add("Hide", Icons::Clear, Ui::ButtonLook::Glass);
    demo.characterIdleButton = add("Idle", Icons::Person, Ui::ButtonLook::Glass);
    demo.characterHitButton = add("Hit", Icons::Blade, Ui::ButtonLook::Accent);
}

}  // namespace

void BuildBladeDemo() {
    CreateShell();
    auto& demo = SceneObject::Create("Demo", {0, 1.5f, 3}, Quat::LookAlong(Axis::Back)).Add<Example_Demo>();
    // The cameras have no listener of their own, so the point of hearing stays put whichever of
    // them is on.
    demo.Object().Add<AudioListener>();
    CreateRobot(demo);
    CreateYard(demo);
    demo.camera1 = CreateCamera("Idle camera", {-1.7f, 1.8f, 4.6f}, {0, 1.1f, 0.4f});
    demo.camera2 = CreateCamera("Hit camera", {0.9f, 3.2f, 4.4f}, {-0.1f, 0.85f, 0.8f});
    // Both cameras carry the main camera tag, so the scene starts with just the first one on.
    demo.camera2->SetEnabled(false);
    CreateControls(demo);
}

}  // namespace Rubbleyard
