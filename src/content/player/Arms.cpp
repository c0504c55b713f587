/*
 * Builds the tree of the first-person arms and the clips that move it. Sway carries both hands and
 * the firing arm, the firing arm carries Tilt, and Tilt carries the three weapon sockets. AddArms
 * passes the sockets and poses to the weapon holder and the animator to the rig. The clips address
 * their bones by name, so the objects must be created under the same constants.
 */
#include "content/player/Arms.h"

#include "content/player/GunAim.h"
#include "content/player/Hand.h"
#include "content/voxels/PlainModel.h"
#include "content/weapons/WeaponKit.h"
#include "engine/animation/Animator.h"
#include "game/core/Layers.h"

namespace Rubbleyard {
namespace {

// Shots leave along the gun, so whatever plays while it can fire only shifts the arms and never turns them.
constexpr std::string_view Sway = "Sway";
constexpr std::string_view Tilt = "Tilt";
constexpr std::string_view LeftReach = "Left reach";

constexpr Vec3 HipPose{0.24f, -0.34f, 0.74f};
/// Puts the sight line of the guns' models on the eye's.
constexpr Vec3 ScopePose{0, -0.195f, 0.62f};
/// An explosive flies the way it points, and its preview needs a rising arc.
constexpr float LobPitch = -20;

// The last key lies at half the length, which leaves the loop as much time to rise as it took to
// sink.
SharedClip Breathing() {
    return MakeClip({.name = "Idle",
                     .loop = true,
                     .length = 3.6f,
                     .keys = {{0, {Shift(Sway, {})}}, {1.8f, {Shift(Sway, {0, -0.004f, 0})}}}});
}

// One swing from side to side holds two dips, one for each step.
SharedClip Walking() {
    return MakeClip({.name = "Walk",
                     .loop = true,
                     .length = 0.68f,
                     .keys = {{0, {Shift(Sway, {-0.012f, 0, 0})}},
                              {0.17f, {Shift(Sway, {0, -0.014f, -0.004f})}},
                              {0.34f, {Shift(Sway, {0.012f, 0, 0})}},
                              {0.51f, {Shift(Sway, {0, -0.014f, -0.004f})}}}});
}

SharedClip Jumping() {
    return MakeClip({.name = "Jump",
                     .keys = {{0, {Shift(Sway, {})}},
                              {0.12f, {Shift(Sway, {0, -0.045f, 0})}},
                              {0.6f, {Shift(Sway, {0, 0.025f, 0})}},
                              {0.86f, {Shift(Sway, {0, -0.035f, 0})}},
                              {1, {Shift(Sway, {})}}}});
}

/// The gun is tipped over, the left hand fetches a magazine and slaps it home, and the bolt is jerked.
SharedClip Reloading() {
    // The yaw stays at -16 while the gun is tipped. This clip turns Tilt, which a clip that plays
    // while the gun can fire must not do.
    const auto gun = [](float lift, float pitch, float roll) {
        return KeyPose{Shift(Tilt, {-0.03f, lift, 0}), Turn(Tilt, pitch, -16, roll)};
    };
    const auto hand = [](const Vec3& offset) { return KeyPose{Shift(LeftReach, offset)}; };
    // Serves as both the first and the last pose. Idle and Walk move only Sway, so a clip that
    // ended elsewhere could leave the gun tipped or the left hand off the weapon.
    const KeyPose ready{Shift(Tilt, {}), Turn(Tilt, 0), Shift(LeftReach, {})};
    // The hand is here at 0.2 seconds and again at 0.62; in between it drops to 0.55 below its
    // usual place to fetch the magazine.
    const Vec3 atMagazine{0, -0.1f, -0.1f};
    return MakeClip({.name = "Reload",
                     .keys = {{0, ready},
                              {0.2f, With(gun(0.02f, -18, -24), hand(atMagazine))},
                              {0.42f, With(gun(0, -14, -22), hand({-0.1f, -0.55f, -0.3f}))},
                              {0.62f, With(gun(0.01f, -17, -25), hand(atMagazine))},
                              {0.7f, gun(0.05f, -24, -28)},
                              {1, With(gun(0, -10, 10), hand({-0.05f, 0.04f, -0.08f}))},
                              {1.16f, With(gun(0.015f, -14, 14), hand({-0.05f, 0.04f, -0.16f}))},
                              {1.4f, With(gun(0, -6, 4), hand({}))},
                              {1.8f, ready}}});
}

// No transition leads to Reload, so it has to be started from outside the controller. Jump has the
// jump transition too, so a further trigger starts it anew.
SharedController ArmsController() {
    const Transition jump{.to = "Jump", .when = {Condition::Triggered("jump")}, .fade = 0.05f};
    const AnimatorLayer layer{
        .states = {
            {.name = "Idle", .clip = Breathing(), .transitions = {jump, {"Walk", {Condition::IsTrue("isMoving")}}}},
            {.name = "Walk", .clip = Walking(), .transitions = {jump, {"Idle", {Condition::IsFalse("isMoving")}}}},
            {.name = "Jump", .clip = Jumping(), .transitions = {jump, {.to = "Idle", .atEnd = true}}},
            {.name = "Reload", .clip = Reloading(), .transitions = {{.to = "Idle", .atEnd = true}}}}};
    return MakeController({.parameters = {{"isMoving"}, {"jump"}}, .layers = {layer}});
}

struct HandDesc {
    std::string_view model;
    std::string_view part;
    /// The bone that lets a clip take the hand off the weapon.
    std::string_view reach;
    Vec3 rest;
    Vec3 elbow;
};

// The rest and elbow points hang from Sway beside the hand, so they follow the walk but not the
// tilt of the gun.
void AddHand(SceneObject& sway, FreeLookWeaponController& holder, const HandDesc& desc) {
    auto& hand = sway.AddChild("Hand").Add<Hand>();
    hand.holder = holder;
    hand.part = desc.part;
    hand.rest = sway.AddChild("Rest", desc.rest, Quat::Euler(-15, -15, 20)).GetTransform();
    hand.elbow = sway.AddChild("Elbow", desc.elbow).GetTransform();
    hand.handleTurn = Quat::Euler(FullTurn / 4, 0, 0);

    // Sits between the hand and its models, so that a clip's offset adds to the pose of the hand
    // and takes the forearm along.
    SceneObject& reach = hand.Object().AddChild(std::string(desc.reach));
    AddModel(reach, desc.model);
    hand.forearm = AddModel(reach, "Forearm", InfoOf(desc.model).Mark("Wrist")).GetTransform();
}

}  // namespace

SceneObject& AddArms(SceneObject& head, CameraFreelookController& rig) {
    // The rig must already have its weapon controller, which is dereferenced here.
    FreeLookWeaponController& holder = *rig.weaponController;
    SceneObject& arms = head.AddChild("Arms");
    SceneObject& sway = arms.AddChild(std::string(Sway));
    SceneObject& firingArm = sway.AddChild("Firing arm", HipPose);
    holder.fireArmPosition = firingArm.GetTransform();
    // A sibling of the firing arm, so it keeps its place when the arm moves.
    holder.armPosition = sway.AddChild("Scope pose", ScopePose).GetTransform();

    SceneObject& tilt = firingArm.AddChild(std::string(Tilt));
    SceneObject& ranged = tilt.AddChild("Ranged");
    holder.RangedPosition = ranged.GetTransform();
    // GunAim rewrites the local rotation of its own object on each late update, so the clips turn
    // the parent Tilt instead. The other two sockets are not aimed and keep their fixed pitch.
    auto& aim = ranged.Add<GunAim>();
    aim.holder = holder;
    aim.eye = head.GetTransform();
    aim.arm = firingArm.GetTransform();
    holder.StablePosition =
        tilt.AddChild("Stable", {0.07f, 0.04f, -0.03f}, Quat::Euler(RaisedBladePitch, 0, 0)).GetTransform();
    holder.ExplosivePosition =
        tilt.AddChild("Explosive", {-0.02f, 0.11f, -0.02f}, Quat::Euler(LobPitch, 0, 0)).GetTransform();

    AddHand(sway, holder,
            {"RightHand", WeaponParts::Model, "Right reach", {0.3f, -0.31f, 0.62f}, {0.48f, -0.55f, 0.1f}});
    AddHand(sway, holder, {"LeftHand", WeaponParts::Support, LeftReach, {-0.3f, -0.55f, 0.5f}, {-0.12f, -0.72f, 0.5f}});
    // Comes after both hands are added, so that their models get the layer too.
    arms.SetLayerOfTree(Layers::FirstPersonWeapon);
    rig.fps_arm_animator = arms.Add<Animator>(ArmsController());
    return arms;
}

}  // namespace Rubbleyard
