/*
 * Builds a small scene out of engine parts alone: light, camera, ground, boxes that drop at random
 * places, and a block that an on-screen stick pushes about. The ground, the boxes and the pusher
 * get mesh and collider from `CreateBlock`; a rigid body is added only to those that move. Boxes
 * come from `DropBox`, both at the start and at each press of the button.
 */
#include "play/FoundationScene.h"

#include "content/ui/Widgets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

constexpr int BoxesAtStart = 8;
constexpr std::array BoxColors{Color::Hex(0xe8604c), Color::Hex(0xffb02e), Color::Hex(0x3f8fe6)};

// Moves its body over the ground by the stick's direction, with the stick's y as the world's z.
// Full push for one second gives 4 metres. `stick` has to be set before the first fixed update.
class StickMover final : public Component {
public:
    Ref<Joystick> stick;
    float speed = 4;

    void OnFixedUpdate() override {
        const Vec2 step = stick->Direction() * speed * Time::Delta();
        auto& body = Require<RigidBody>();
        body.MoveTo(body.Position() + Vec3(step.x, 0, step.y));
    }
};

SceneObject& CreateBlock(std::string name, const Vec3& position, const Vec3& size, const Color& color) {
    SceneObject& block = SceneObject::Create(std::move(name), position);
    block.Add<MeshRenderer>(Primitives::Box(size), MakeMaterial({.color = color}));
    block.Add<BoxCollider>(size);
    return block;
}

void DropBox(float height) {
    const Vec3 position = Horizontal(Random().InsideUnitSphere()) * 3.0f + Axis::Up * height;
    SceneObject& box = CreateBlock("Box", position, Vec3(1), Random().Pick(BoxColors));
    box.GetTransform().SetRotation(Quat::Euler(Random().OnUnitSphere() * 40.0f));
    box.Add<RigidBody>();
}

}  // namespace

void BuildFoundationScene() {
    SceneObject::Create("Sun", {}, Quat::Euler(45, -60, 0)).Add<Light>(LightKind::Sun);
    SceneObject::Create("Camera", {0, 5, -11}, Quat::Euler(18, 0, 0)).Add<Camera>().Object().SetTag(Tags::MainCamera);
    CreateBlock("Ground", {0, -0.5f, 0}, {30, 1, 30}, Color::Hex(0x7cb85a));
    // Heights run from 2 to 2 + 1.6 * 7 = 13.2 metres, so the boxes come down one after another.
    for (int box = 0; box < BoxesAtStart; ++box) DropBox(2 + 1.6f * static_cast<float>(box));

    SceneObject& canvas = Ui::CreateCanvas("Controls", Theme::Order::Hud);
    UiButton& drop = Ui::AddIconButton(canvas, "Drop", UiBox::Inside(Anchor::BottomRight, Vec2(60), Vec2(130)),
                                       {.icon = Icons::Add, .look = Ui::ButtonLook::Accent, .keys = {Key::Space}});
    drop.onClick.Add(drop, [] { DropBox(7); });

    SceneObject& pusher = CreateBlock("Pusher", {-6, 0.6f, -1}, Vec3(1.2f), Color::White);
    // Kinematic, so it goes where `MoveTo` puts it and neither gravity nor boxes shift it.
    pusher.Add<RigidBody>(RigidBodyDesc{.kinematic = true});
    pusher.Add<StickMover>().stick =
        Ui::AddJoystick(canvas, "Stick", UiBox::Inside(Anchor::BottomLeft, Vec2(40), Vec2(220)));
}

}  // namespace Rubbleyard
