/*
 * Sketches the upper-body clips for aiming, firing, throwing, striking and reloading. Poses are
 * functions of a few numbers, such as kick or thrust, so the keys of a clip differ only in what
 * should move. Each clip is baked on the first call of its function and shared from then on. Cues
 * in the events tell listeners when a blow or throw takes effect, so they have to be moved along
 * with the keys around them.
 */
#include "content/characters/WeaponClips.h"

#include "content/characters/Sketch.h"
#include "game/characters/CharacterAnimation.h"

namespace Rubbleyard::WeaponClips {
namespace {

using namespace Sketch;
using namespace CharacterAnimation;

/// A way to hold a gun, given how far it has kicked back, from 0 to 1.
using Stance = KeyPose (*)(float kick);

// The chest turns right by 38 degrees, which brings the left shoulder forward for the far hand,
// and the head turns back by 36, so the eyes stay within 2 degrees of straight ahead. The other
// stances balance chest and head in the same way.
KeyPose Shouldered(float kick) {
    // Added to both fists, so that the hands keep their distance on the gun while it kicks. A full
    // kick takes the right fist from z = 0.27 to 0.225.
    const Vec3 back{0, 0.01f * kick, -0.045f * kick};
    return Join({Chest(3 - 3 * kick, 38), Gaze(2, -36), Grip(Right, Vec3(0.18f, 1.13f, 0.27f) + back, -2 * kick),
                 Reach(Left, Vec3(0.14f, 1.12f, 0.53f) + back)});
}

// One-handed: the chest turns the other way to push the right shoulder forward, and the left arm
// hangs free. The kick lifts the fist by 3 cm, draws it in by 6 cm and tips the muzzle up by 5
// degrees.
KeyPose AtArmsLength(float kick) {
    return Join({Chest(-2 * kick, -24), Gaze(0, 22), Arm(Left, -8, 12, 35),
                 Grip(Right, {0.24f, 1.25f + 0.03f * kick, 0.66f - 0.06f * kick}, -5 * kick)});
}

KeyPose AtTheHip(float kick) {
    const Vec3 back{0, 0, -0.035f * kick};
    return Join({Chest(-3 - 2 * kick, 42), Gaze(5, -40), Grip(Right, Vec3(0.25f, 0.95f, 0.16f) + back),
                 Reach(Left, Vec3(0.14f, 1.03f, 0.46f) + back)});
}

SharedClip Aim(std::string_view name, Stance stance) {
    // A fifth of the kick, reached halfway through the 3 seconds, gives a slow sway, so the aim
    // does not look frozen.
    return Bake({.name = std::string(name), .loop = true, .length = 3, .keys = {{0, stance(0)}, {1.5f, stance(0.2f)}}});
}

// The kick peaks after a quarter of the period and settles over the rest: for 0.16 s, back within
// 0.04 s and forward again over 0.12 s. Since the clip loops, one period is one shot.
SharedClip Recoil(std::string_view name, Stance stance, float period) {
    return Bake(
        {.name = std::string(name), .loop = true, .length = period, .keys = {{0, stance(0)}, {period / 4, stance(1)}}});
}

// The fist is behind the shoulder, tipped 30 degrees back beyond upright, which is -90. ThrowHold
// and ThrowAttack both start from this pose, so the throw can take over from the hold without a
// jump.
KeyPose WoundUp() {
    return Join({Chest(-8, 35), Gaze(0, -33), Grip(Right, {0.47f, 1.56f, -0.36f}, -120), Arm(Left, 70, 35, 25)});
}

KeyPose OnGuard() {
    return Join({Chest(3, 8), Gaze(0, -8), Wield({0.33f, 1.08f, 0.3f}, -60), Arm(Left, 20, 14, 60)});
}

KeyPose Sawing(float thrust, float yaw) {
    // The left fist is placed relative to this one, so both stay on the saw wherever the thrust
    // takes it: from 0.2 m ahead at 0 to 0.44 m at 1.
    const Vec3 grip{0.2f - 0.1f * thrust, 1.0f + 0.06f * thrust, 0.2f + 0.24f * thrust};
    return Join({Chest(4 + 10 * thrust, 25 - 15 * thrust), Gaze(-4, -22 + 15 * thrust),
                 Wield(grip, -16 + 16 * thrust, yaw), Reach(Left, grip + Vec3(-0.1f, 0.12f, 0.17f))});
}

// The chest turns away from the striking side, which pushes that shoulder forward, while the other
// fist is drawn back to guard. Multiplying by the side's sign lets one pose serve both hands.
KeyPose Jab(Side side) {
    const Side other = side == Left ? Right : Left;
    return Join({Chest(8, Sign(side) * -28.0f), Gaze(-5, Sign(side) * 26.0f),
                 Reach(side, {Sign(side) * 0.12f, 1.25f, 0.72f}), Reach(other, {Sign(other) * 0.26f, 1.2f, 0.18f})});
}

}  // namespace

SharedClip RifleAim() {
    static const SharedClip clip = Aim(BaseClip::RifleAim, Shouldered);
    return clip;
}

SharedClip RifleAttack() {
    static const SharedClip clip = Recoil(BaseClip::RifleAttack, Shouldered, 0.16f);
    return clip;
}

SharedClip PistolAim() {
    static const SharedClip clip = Aim("Pistol_Aim", AtArmsLength);
    return clip;
}

SharedClip PistolAttack() {
    static const SharedClip clip = Recoil("Pistol_Attack", AtArmsLength, 0.3f);
    return clip;
}

SharedClip HeavyAim() {
    static const SharedClip clip = Aim("Heavy_Aim", AtTheHip);
    return clip;
}

SharedClip HeavyAttack() {
    static const SharedClip clip = Recoil("Heavy_Attack", AtTheHip, 0.13f);
    return clip;
}

SharedClip ThrowHold() {
    // Only the chest moves, by 2 degrees of pitch and 4 of yaw; the arm is solved again to keep
    // the fist in its place.
    static const SharedClip clip = Bake({.name = std::string(BaseClip::ThrowHold),
                                         .loop = true,
                                         .length = 1.2f,
                                         .keys = {{0, WoundUp()}, {0.6f, With(WoundUp(), Chest(-10, 39))}}});
    return clip;
}

SharedClip ThrowAttack() {
    // The key at 0.12 lifts only the right fist over the shoulder; chest, head and left arm have
    // no key there and go on evenly towards 0.2. The trigger is at that same 0.2, where the fist
    // is furthest forward, so moving the one means moving the other. No pose here uses Reach or
    // Wield, since a hand must be placed in one manner throughout a clip.
    static const SharedClip clip = Bake(
        {.name = std::string(BaseClip::ThrowAttack),
         .keys = {{0, WoundUp()},
                  {0.12f, Grip(Right, {0.44f, 1.72f, 0.15f}, -70)},
                  {0.2f,
                   Join({Chest(10, -15), Gaze(-8, 14), Grip(Right, {0.3f, 1.55f, 0.62f}, -30), Arm(Left, 5, 20, 60)})},
                  {0.36f, Join({Chest(20, -32), Gaze(-16, 28), Grip(Right, {0.05f, 0.95f, 0.55f}, 30)})},
                  {0.6f, Join({Chest(4), Gaze(0), Grip(Right, {0.33f, 0.75f, 0.1f}, 75), Arm(Left, 0, 8, 20)})}},
         .events = {{0.2f, Cue::AttackTrigger}, {0.5f, Cue::AttackEnd}}});
    return clip;
}

SharedClip MeleeSwing() {
    // The head takes back most of the chest's turn: at a yaw of 30 it turns by -27, so the eyes
    // stay on the target.
    const auto blow = [](float pitch, float yaw, const Vec3& fist, float haft, float freeArm) {
        return Join(
            {Chest(pitch, yaw), Gaze(-0.7f * pitch, -0.9f * yaw), Wield(fist, haft, -6), Arm(Left, freeArm, 22, 50)});
    };
    // The haft goes from 55 degrees behind upright at 0.24, over the top, to 22 below level at
    // 0.45. The attack starts at 0.28, once the wind-up is over, and ends at 0.5, before the loop
    // returns to the guard.
    static const SharedClip clip = Bake({.name = "Melee_Swing",
                                         .loop = true,
                                         .length = 0.8f,
                                         .keys = {{0, OnGuard()},
                                                  {0.24f, blow(-12, 30, {0.42f, 1.66f, -0.14f}, -145, 55)},
                                                  {0.35f, blow(6, -5, {0.3f, 1.5f, 0.55f}, -55, 20)},
                                                  {0.45f, blow(24, -28, {0.1f, 0.95f, 0.68f}, 22, -25)},
                                                  {0.56f, blow(22, -26, {0.1f, 0.92f, 0.62f}, 26, -20)}},
                                         .events = {{0.28f, Cue::AttackStart}, {0.5f, Cue::AttackEnd}}});
    return clip;
}

SharedClip MeleeSlash() {
    // The free arm's raise is the chest's yaw, so it swings forward at 42 as the blade is drawn
    // back, and backward at -48 as the cut ends.
    const auto cut = [](float yaw, const Vec3& fist, float haftPitch, float haftYaw) {
        return Join({Chest(8, yaw), Gaze(-6, -0.85f * yaw), Wield(fist, haftPitch, haftYaw), Arm(Left, yaw, 25, 45)});
    };
    // The fist crosses from 0.62 m on the right to 0.22 m on the left, and the haft turns with it
    // from 105 to -75 degrees. The cues at 0.18 and 0.4 enclose that sweep and leave out the draw.
    static const SharedClip clip = Bake({.name = "Melee_Slash",
                                         .loop = true,
                                         .length = 0.6f,
                                         .keys = {{0, OnGuard()},
                                                  {0.16f, cut(42, {0.62f, 1.3f, -0.05f}, -35, 105)},
                                                  {0.27f, cut(-12, {0.22f, 1.17f, 0.66f}, -8, 5)},
                                                  {0.38f, cut(-48, {-0.22f, 1.05f, 0.52f}, 6, -75)}},
                                         .events = {{0.18f, Cue::AttackStart}, {0.4f, Cue::AttackEnd}}});
    return clip;
}

SharedClip Chainsaw() {
    // Two thrusts in each round, at 0.2 and 0.65, with the saw turned 12 degrees to one side and
    // then 10 to the other. Drawing back only to 0.1 in between keeps them from looking alike.
    static const SharedClip clip =
        Bake({.name = "Chainsaw",
              .loop = true,
              .length = 0.9f,
              .keys = {{0, Sawing(0, 0)}, {0.2f, Sawing(1, -12)}, {0.45f, Sawing(0.1f, 0)}, {0.65f, Sawing(1, 10)}}});
    return clip;
}

SharedClip Punching() {
    // The jabs are 0.35 s apart, half the length, so left and right follow evenly across the loop.
    // The cues enclose the right one, which is fully out at 0.2.
    static const SharedClip clip = Bake({.name = std::string(BaseClip::Punching),
                                         .loop = true,
                                         .length = 0.7f,
                                         .keys = {{0.2f, Jab(Right)}, {0.55f, Jab(Left)}},
                                         .events = {{0.08f, Cue::AttackStart}, {0.3f, Cue::AttackEnd}}});
    return clip;
}

SharedClip Reload() {
    // The gun is held low and aslant with the head bent towards it. `jolt` moves only the right
    // fist, which carries the gun.
    const auto lowered = [](const Vec3& leftFist, float jolt) {
        return Join({Chest(6, 18), Gaze(20, -8), Grip(Right, {0.2f, 1.05f + jolt, 0.3f}, -28, -28, -20),
                     Reach(Left, leftFist)});
    };
    const Vec3 magazine{0.08f, 1.02f, 0.4f};
    const Vec3 belt{-0.3f, 0.82f, 0.08f};
    // Poses given twice, at 0 and 0.3 and at 0.7 and 0.9, hold the left hand still at the gun and
    // at the belt. It comes back 12 cm below its place, pushes up at 1.38 as the gun jolts by 5
    // cm, then reaches above and pulls back by 12 cm. The clip does not loop, and its end is what
    // lets the controller leave the Reload state.
    static const SharedClip clip = Bake({.name = "Reload",
                                         .keys = {{0, lowered(magazine, 0)},
                                                  {0.3f, lowered(magazine, 0)},
                                                  {0.7f, lowered(belt, -0.02f)},
                                                  {0.9f, lowered(belt, -0.02f)},
                                                  {1.25f, lowered(magazine - Vec3(0, 0.12f, 0), 0)},
                                                  {1.38f, lowered(magazine, 0.05f)},
                                                  {1.6f, lowered(magazine + Vec3(0, 0.16f, 0.02f), 0)},
                                                  {1.8f, lowered(magazine + Vec3(0.04f, 0.1f, -0.1f), 0)}}});
    return clip;
}

}  // namespace Rubbleyard::WeaponClips
