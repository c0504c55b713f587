/*
 * Puts together the three items that hang from the camera: two charges to throw and a mallet to
 * swing. Both charges go through the same steps and differ only in their `Charge`, which also
 * shapes the live bomb that each throw creates. The mallet gets an animator instead, which a
 * trigger sends through one swing. Explosions and mallet blows both end in `Jolt`, which needs a
 * camera controller to exist by then.
 */
#include "content/demos/VoxelDemoItems.h"

#include <fmt/core.h>

#include "content/audio/CommonSounds.h"
#include "content/effects/Explosions.h"
#include "content/voxels/PlainModel.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/demos/CameraController.h"
#include "game/demos/Demo_Bomb.h"

namespace Rubbleyard::VoxelDemoItems {
namespace {

using namespace Kelmora;

// Relative to the camera: to the right, below the line of sight and ahead.
constexpr Vec3 HandPosition{0.27f, -0.3f, 0.85f};

// What sets one throwable apart from another; the fuse, drag and throwing strength are the same
// for all.
struct Charge {
    const char* model;
    float radius;
    float force;
    Effects::BlastSize size;
    AudioClip sound;
};

void Jolt(const AudioClip& sound, float seconds, float metres) {
    Use<AudioMixer>().PlayOneShot(sound);
    CameraController::instance()->Shake(seconds, metres);
}

Template<> LitBomb(const Charge& charge) {
    // The charge is captured by value, because the builder runs at a later throw, when the
    // caller's temporary is long gone.
    return {charge.model, [charge](SceneObject& root) {
                root.SetLayer(Layers::Shell);
                AddModel(root, charge.model);
                AddModelBox(root, charge.model);
                // Continuous collision keeps a fast throw from passing through thin walls between
                // two steps. The angular drag soon stops it rolling.
                root.Add<RigidBody>(RigidBodyDesc{.angularDrag = 4, .collisionMode = CollisionMode::Continuous});
                auto& bomb = root.Add<Demo_Bomb>();
                // One value sets both, so a charge with a radius of 4 gets 4 for each.
                bomb.radius = bomb.overrideMax = charge.radius;
                bomb.force = charge.force;
                bomb.triggerDelay = 1.2f;
                bomb.particle = Effects::AddExplosion(root, charge.size);
                bomb.onExplode.Add(bomb, [sound = charge.sound] { Jolt(sound, 0.3f, 0.05f); });
            }};
}

Demo_Weapon& AddHeld(Camera& camera, const char* model, const Quat& tilt = {}) {
    SceneObject& hand = camera.Object().AddChild(fmt::format("Held {}", model), HandPosition);
    // The tilt goes on the model below the wrist. The swing clip sets the wrist's own rotation,
    // and would overwrite a tilt put there.
    AddModel(hand.AddChild("Wrist"), model, {}, tilt);
    auto& weapon = hand.Add<Demo_Weapon>();
    weapon.mainCamera = camera;
    return weapon;
}

Demo_Weapon& AddThrown(Camera& camera, const Charge& charge) {
    Demo_Weapon& weapon = AddHeld(camera, charge.model, Quat::Euler(0, 200, 0));
    weapon.isThrowable = true;
    weapon.throwingForce = 14;
    weapon.throwingTorque = 1;
    weapon.thrownObject = LitBomb(charge);
    return weapon;
}

SharedController SwingController() {
    const std::string hit(Demo_Weapon::HitTrigger);
    const KeyPose rest{Turn("Wrist", 0), Shift("Wrist", {})};
    const KeyPose struck{Turn("Wrist", 60, -25), Shift("Wrist", {-0.15f, 0.08f, 0.12f})};
    // The blow lands after 0.08 s and the wrist takes the other 0.32 s to return. Starting and
    // ending at rest lets both transitions do without a fade and still not jump.
    const SharedClip swing = MakeClip({.name = hit, .keys = {{0, rest}, {0.08f, struck}, {0.4f, rest}}});
    // This state has no clip. The trigger, the other state and its clip all share the name in
    // `hit`.
    const AnimatorState idle{.name = "Idle",
                             .transitions = {{.to = hit, .when = {Condition::Triggered(hit)}, .fade = 0}}};
    const AnimatorState swinging{.name = hit, .clip = swing, .transitions = {{.to = "Idle", .atEnd = true, .fade = 0}}};
    return MakeController({.parameters = {{hit}}, .layers = {{.states = {idle, swinging}}}});
}

}  // namespace

Demo_Weapon& AddBomb(Camera& camera) {
    return AddThrown(camera, {.model = "DemoBomb",
                              .radius = 2.2f,
                              .force = 15,
                              .size = Effects::BlastSize::Small,
                              .sound = {"Sounds/ExplosionSmall.wav"}});
}

Demo_Weapon& AddKeg(Camera& camera) {
    return AddThrown(camera, {.model = "DemoKeg",
                              .radius = 4,
                              .force = 40,
                              .size = Effects::BlastSize::Medium,
                              .sound = {"Sounds/ExplosionMedium.wav"}});
}

Demo_Weapon& AddMallet(Camera& camera) {
    Demo_Weapon& mallet = AddHeld(camera, "DemoMallet", Quat::Euler(10, -25, 0));
    mallet.Object().Add<Animator>(SwingController());
    mallet.isHitable = true;
    mallet.hitOffset = mallet.hitRadius = 0.9f;
    // The first impact sound is taken at the time of the blow, so that list must not be empty.
    mallet.onVoxelsStruck.Add(mallet, [] { Jolt(CommonSounds::Impacts(MaterialLevel::tree).front(), 0.1f, 0.015f); });
    return mallet;
}

}  // namespace Rubbleyard::VoxelDemoItems
