/*
 * Sets up a walled garden and a first-person walker who tries out three held items in it. One
 * camera is the centre of the wiring: it carries the rig that follows the walker's head, and the
 * items hang from it. One controls component is shared by the walker and the items, so it is made
 * before either. The walker's head is handed to the rig, and the inventory comes last because it
 * needs both the rig and the finished buttons.
 */
#include "content/demos/VoxelDemo.h"

#include "content/demos/VoxelDemoItems.h"
#include "content/hud/PanelParts.h"
#include "content/maps/Land.h"
#include "content/maps/Map.h"
#include "content/maps/Pieces.h"
#include "content/scenes/PlayScene.h"
#include "content/scenes/Scenes.h"
#include "content/shell/Shell.h"
#include "content/voxels/ModelLibrary.h"
#include "content/voxels/Palette.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/demos/CameraController.h"
#include "game/demos/Demo_SimpleInventory.h"
#include "game/demos/Movement.h"
#include "game/shell/Loading.h"

namespace Rubbleyard {
namespace {

using namespace Kelmora;

// Inside the sand disc, 3 m from its centre and 2 m from its edge.
constexpr Vec3 Start{0, 0, -3};
constexpr float WalkerHeight = 1.8f;
constexpr float EyeHeight = 1.65f;

void CreateGarden() {
    using namespace Pieces;
    constexpr float South = 180;
    MapPlan garden{.ground = GroundPlan(Palette::Grass)};
    // Later paint covers earlier paint: the smaller sand disc leaves a stone rim 0.5 m wide, and
    // the path then cuts through that rim on its way to the cottage.
    garden.ground.PaintDisc({0, 0}, 5.5f, Palette::Stone);
    garden.ground.PaintDisc({0, 0}, 5, Palette::Sand);
    garden.ground.Paint({{-1, 0}, {1, 8}}, Palette::Sand);
    garden.Enclose(Palette::Stone, Palette::Concrete);
    garden.Put(Cottage, {{0, 11, South}});
    garden.Put(WaterTower, {{8.5f, 12, 200}});
    garden.Put(Cherry, {{-7, 8}});
    garden.Put(Oak, {{-11, 2}, {12, 3, South}});
    garden.Put(FruitStall, {{-6.5f, 3.5f, 130}});
    garden.Put(Scarecrow, {{5.5f, 4, 210}});
    garden.Put(FlowerBed, {{-2.8f, 5.6f}, {2.8f, 5.6f}});
    garden.Put(PicketFence, {{-5.3f, 10}, {5.3f, 8}});
    // Up to here the plan has only been filled in. The ground and blocks are built together, and
    // the pieces are then placed one by one.
    CreateLand(garden.ground, garden.blocks);
    for (const Piece& piece : garden.pieces) Place(piece);
}

DemoControls& CreateControls() {
    SceneObject& canvas = Ui::CreateCanvas("DemoControls", Theme::Order::Hud);
    // The component has to sit directly under the canvas, since `AddInventory` finds the canvas as
    // its parent.
    auto& controls = Ui::MakePanel(Ui::AddGroup(canvas, "LookPad"), Color::Clear).Add<DemoControls>();
    Ui::AddImage(canvas, "Crosshair", UiBox::Centered(Vec2(28)), Icons::Add);
    controls.joystick = Ui::AddJoystick(canvas, "Joystick", UiBox::Inside(Anchor::BottomLeft, Vec2(40), Vec2(210)));

    // The name doubles as the button's label.
    const auto addHeld = [&](const char* name, const UiBox& box, const Sprite& icon, Key key) -> UiButton& {
        return Ui::AddIconButton(canvas, name, box, {.icon = icon, .text = name, .keys = {key}, .silent = true});
    };
    const UiBox action = Hud::ThumbSpot({-216, 168}, 148);
    controls.jump = addHeld("Jump", Hud::ThumbSpot({-84, 84}, 108), Icons::Jump, Key::Space);
    // This and the next button share a place and a key, so only one of them may be active at a
    // time. `AddInventory` sees to that by tying them to the mallet.
    controls.primary = addHeld("Knock", action, Icons::Hammer, Key::F);
    controls.secondary = addHeld("Throw", action, Icons::Throw, Key::F);

    UiButton& home = Ui::AddIconButton(canvas, "Home", Hud::TopSpot(Anchor::TopLeft, 0),
                                       {.icon = Icons::Home, .keys = {Key::Escape}});
    home.onClick.Add(canvas, [] { Loading::Instance()->LoadScene(Scenes::Home); });
    return controls;
}

/// Returns its head.
Transform& CreateWalker(DemoControls& controls, Camera& camera) {
    SceneObject& walker = SceneObject::Create("Walker", Start);
    walker.SetLayer(Layers::Player);
    // The centre is at half the height, so the capsule runs from 0 to 1.8 m and the walker's
    // origin is at the feet.
    const CapsuleDesc capsule{.radius = 0.4f, .height = WalkerHeight, .center = {0, WalkerHeight / 2, 0}};
    // Friction would hold it on walls and thresholds.
    walker.Add<CapsuleCollider>(capsule).SetMaterial({.friction = 0});
    // With rotation frozen, bumps cannot tip the capsule over.
    walker.Add<RigidBody>(RigidBodyDesc{.mass = 70, .constraints = Constraints::FreezeRotation});
    auto& movement = walker.Add<Movement>();
    movement.controls = controls;
    movement.cam = camera.GetTransform();
    // The walker's own layer is left out, so that its capsule does not count as ground.
    movement.groundlayer = {Layers::Default, Layers::Ground};
    // The head is a bare point 0.15 m below the top of the capsule, for the camera rig to follow.
    return walker.AddChild("Head", {0, EyeHeight, 0}).GetTransform();
}

void AddInventory(CameraController& rig, DemoControls& controls) {
    SceneObject& canvas = *controls.Object().Parent();
    const UiBox box = UiBox::Inside(Anchor::Bottom, {0, Theme::Margin}, Vec2(108));
    UiButton& next = Ui::AddTileButton(canvas, "Next", box, {.text = "Next item", .keys = {Key::Tab}});
    // The inventory lives on the button that scrolls it, one item forward per click.
    auto& inventory = next.Object().Add<Demo_SimpleInventory>();
    next.onClick.Add(inventory, [&inventory] { inventory.Scroll(1); });

    // Gives a weapon the shared controls and an overlay with its icon, drawn in the same box as
    // the button. The returned reference points into the item list, so use it before adding
    // another item, which may move the list's contents.
    const auto add = [&](Demo_Weapon& weapon, const char* icon) -> Demo_SimpleInventory::Item& {
        weapon.controls = controls;
        SceneObject& overlay = Ui::AddGroup(canvas, icon);
        Ui::AddImage(Ui::AddGroup(overlay, "Slot", box), "Icon", UiBox::Fill(16, 4, 16, 32), IconOf(icon));
        return inventory.items.emplace_back(overlay, weapon.Object());
    };
    auto& camera = rig.Require<Camera>();
    add(VoxelDemoItems::AddBomb(camera), "DemoBomb");
    add(VoxelDemoItems::AddKeg(camera), "DemoKeg");
    // The mallet's button takes the place of the bombs'.
    Demo_SimpleInventory::Item& mallet = add(VoxelDemoItems::AddMallet(camera), "DemoMallet");
    // Under the mallet's overlay, the Knock button shows and hides along with it. Keeping the
    // local pose leaves the button at its offset in the new parent.
    controls.primary->Object().SetParent(&*mallet.overlay, Keep::LocalPose);
    mallet.deactivateObj = controls.secondary->Object();
    // The items are children of the camera, so the rig's own object is also the one that holds the
    // weapons.
    rig.weapons = rig.Object();
    rig.inventory = inventory.Object();
}

}  // namespace

void BuildVoxelDemo() {
    SetLayerRules();
    auto& camera = CreateCameraAndSun().Require<Camera>();
    CreateShell();
    CreateGarden();
    DemoControls& controls = CreateControls();
    auto& rig = camera.Object().Add<CameraController>();
    rig.head = CreateWalker(controls, camera);
    AddInventory(rig, controls);
}

}  // namespace Rubbleyard
