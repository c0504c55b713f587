/*
 * Bakes each animation from a few key poses, which are joined from poses of single parts such as
 * the pelvis, chest, arms and feet. The three gaits are computed: a set of numbers goes through
 * Cycle, which samples one cycle and lets Stride place each foot. The other clips are written out
 * pose by pose. StepLength works from the same speeds and cycle times as the gaits, so a change to
 * either carries over to both.
 */
#include "content/characters/BodyClips.h"

#include <array>

#include "content/characters/Sketch.h"
#include "engine/math/Curve.h"

namespace Rubbleyard::BodyClips {
namespace {

using namespace Sketch;

/// Seconds for two steps of each gait.
constexpr float WalkCycle = 0.64f;
constexpr float RunCycle = 0.54f;
constexpr float SprintCycle = 0.42f;

/// One cycle is two steps, and begins as the right foot comes down. All gaits agree on that, so they blend.
struct Gait {
    // In metres a second. Together with the cycle time and the stance it fixes how far a foot
    // slides back under the body while it is down.
    float speed;
    float cycleTime;
    /// The share of the cycle that a foot spends on the ground.
    float stance;
    // In metres, at the top of the swing. It also tips the sole: 0.13 pitches it to 35 + 15.6 =
    // 50.6 there.
    float footLift;
    // Lowers the pelvis by the same amount throughout the cycle.
    float crouch;
    /// Walkers are highest over the standing foot (positive), runners lowest.
    float bob;
    // Pitch of the chest. The gaze makes up for most of it: a lean of 20 gives it a pitch of -18.
    float lean;
    float armSwing;
    float elbowBend;
};

// On the ground a foot must move back exactly as fast as the body moves on, or it would skid. A
// walk covers 2 * 0.64 * 0.5 = 0.64 m during its stance, from 0.28 m ahead of the hips to 0.36 m
// behind. The keys within the stance lie on that straight line.
KeyPose Stride(const Gait& gait, Side side, float phase) {
    const float travel = gait.speed * gait.cycleTime * gait.stance;
    const float front = 0.44f * travel;
    const float back = front - travel;
    // The phase at which the foot leaves the ground. Later keys are placed by their share of the
    // swing, so a walk's foot is highest at 0.5 + 0.28 * 0.5 = 0.64.
    const float lifted = gait.stance;
    const float swing = 1 - gait.stance;
    // Height above the ground, distance ahead of the hips, and the pitch of the sole.
    const CurveOf<Vec3> path{{0, {0.01f, front, -14}},
                             {0.25f * lifted, {0, front - 0.25f * travel, 0}},
                             {0.65f * lifted, {0, front - 0.65f * travel, 0}},
                             {lifted, {0.08f, back, 35}},
                             {lifted + 0.28f * swing, {gait.footLift, 0.9f * back, 35 + 120 * gait.footLift}},
                             {lifted + 0.58f * swing, {0.75f * gait.footLift, 0.2f * front, 20}},
                             {lifted + 0.84f * swing, {0.4f * gait.footLift, 1.15f * front, -16}},
                             {1, {0.01f, front, -14}}};
    // The left foot comes with half a cycle added, so its phase can pass 1 and is wrapped here.
    // The path's first and last keys are equal, which leaves no jump at the wrap.
    const Vec3 at = path.Evaluate(phase - std::floor(phase));
    return Foot(side, {Sign(side) * 0.9f * FootSpread, AnkleHeight + at.x, at.y}, at.z);
}

// Samples the phases 0, 1/16 and so on to 15/16. Phase 1 gets no key because it is phase 0 again,
// and the clip loops.
SharedClip Cycle(std::string name, const Gait& gait) {
    constexpr int Keys = 16;
    ClipDesc sketch{.name = std::move(name), .loop = true, .length = gait.cycleTime};
    for (int key = 0; key < Keys; ++key) {
        const float phase = static_cast<float>(key) / Keys;
        // Crosses zero in the middle of the right foot's stance, and peaks a quarter of a cycle
        // earlier. For a walk the peak is at phase 0, as the foot comes down; for a run it is at
        // 0.875, while the foot is still in the air.
        const float rightAhead = std::cos(2 * Pi * (phase + 0.5f * (0.5f - gait.stance)));
        // 1 in the middle of the right foot's stance and -1 half a cycle later, in the middle of
        // the left's. It sways the pelvis over the standing foot.
        const float overRight = std::cos(2 * Pi * (phase - gait.stance / 2));
        // The cosine of twice the angle: 1 over either foot and -1 halfway between, so the body
        // bobs twice a cycle, once for each step.
        const float overAFoot = 2 * overRight * overRight - 1;
        // The pelvis and the chest take this with opposite signs, so that they turn against each
        // other, and the gaze turns against the chest.
        const float twist = 0.22f * gait.armSwing * rightAhead;
        const auto arm = [&](Side side) {
            // Each arm swings against the leg on its own side: the right one is back when the
            // right foot is ahead.
            const float forward = -Sign(side) * rightAhead;
            // The elbow closes as the arm comes forward and opens as it goes back: between 40 and
            // 12 for a walk.
            return Arm(side, gait.armSwing * forward - 0.15f * gait.elbowBend, 9, gait.elbowBend + 14 * forward);
        };
        sketch.keys.push_back(
            {phase * gait.cycleTime,
             Join({Pelvis({0.018f * overRight, gait.bob * overAFoot - gait.crouch, 0}, 3, -0.6f * twist, 2 * overRight),
                   Chest(gait.lean, 1.5f * twist, -3 * overRight),
                   Gaze(-0.8f * gait.lean - 2, -0.8f * twist, overRight), Stride(gait, Right, phase),
                   Stride(gait, Left, phase + 0.5f), arm(Left), arm(Right)})});
    }
    return Bake(sketch);
}

KeyPose Arms(float raise, float spread, float bend) {
    return Join({Arm(Left, raise, spread, bend), Arm(Right, raise, spread, bend)});
}

/// Both hands at one place, mirrored.
KeyPose Hands(const Vec3& right) {
    return Join({Reach(Right, right), Reach(Left, right * Vec3(-1, 1, 1))});
}

KeyPose Feet(float height, float forward, float pitch) {
    return Join({Foot(Left, {-0.16f, height, forward}, pitch), Foot(Right, {0.16f, height, forward}, pitch)});
}

// The deeper the hips sink, the further the chest leans, and the gaze lifts to make up for part of
// it: a sink of 0.2 gives 16 and -10.
KeyPose Upright(float sink = 0.012f) {
    return Join({Pelvis({0, -sink, 0}), Chest(80 * sink), Gaze(-50 * sink), Planted(Left), Planted(Right)});
}

/// In the air with one knee up: the right one at 1, the left at -1.
KeyPose Tread(float right) {
    return Join({Pelvis({}, 2), Foot(Right, {FootSpread, 0.3f + 0.12f * right, 0.17f * right - 0.03f}, 25),
                 Foot(Left, {-FootSpread, 0.3f - 0.12f * right, -0.17f * right - 0.03f}, 25)});
}

/// The end of both ways of getting up.
void RiseFromSquat(ClipDesc& sketch, float time) {
    // Appends keys at `time`, 0.25 s and 0.42 s later, so `time` must lie after the last key
    // already in the sketch.
    sketch.keys.push_back({time, Join({Pelvis({0, -0.36f, -0.14f}, 30), Chest(24), Gaze(-30), Planted(Left),
                                       Planted(Right), Hands({0.3f, 0.42f, 0.4f})})});
    // Names no feet; the keys on either side both have them planted.
    sketch.keys.push_back(
        {time + 0.25f, Join({Pelvis({0, -0.09f, -0.05f}, 10), Chest(10), Gaze(-10), Hands({0.35f, 0.66f, 0.18f})})});
    sketch.keys.push_back({time + 0.42f, Join({Upright(), Hands({0.36f, 0.7f, 0.06f})})});
}

}  // namespace

SharedClip Idle() {
    // `right` shifts the weight to that side, or to the left when negative; `breath` lifts the
    // chest and `glance` turns the head. The loop breathes in once on each side, and its last 1.5
    // s lead back to the first key.
    const auto shifted = [](float right, float breath, float glance) {
        return Join({Pelvis({0.025f * right, -0.014f, 0}, 0, 0, 2 * right), Chest(1.5f - 3 * breath, 0, -3 * right),
                     Gaze(2 * breath - 1, glance, right), Planted(Left, 0.02f), Planted(Right, -0.02f),
                     Arms(-2, 6 + 2 * breath, 14 + 3 * breath)});
    };
    return Bake(
        {.name = "Idle",
         .loop = true,
         .length = 6,
         .keys = {
             {0, shifted(0, 0, 0)}, {1.5f, shifted(1, 1, 12)}, {3, shifted(0, 0, 0)}, {4.5f, shifted(-1, 1, -9)}}});
}

float StepLength(float speed) {
    struct Pace {
        float speed;
        float stepLength;
    };
    // A cycle is two steps, hence the halves: 0.64 m for a walk, about 1.44 m for a run and 2.1 m
    // for a sprint.
    constexpr std::array<Pace, 3> Paces{{{WalkSpeed, WalkSpeed * WalkCycle / 2},
                                         {RunSpeed, RunSpeed * RunCycle / 2},
                                         {SprintSpeed, SprintSpeed * SprintCycle / 2}}};
    // Slower than a walk, the walk plays slower; faster than a sprint, the sprint plays faster.
    if (speed <= Paces.front().speed) return Paces.front().stepLength;
    for (std::size_t i = 1; i < Paces.size(); ++i) {
        const Pace& low = Paces[i - 1];
        const Pace& high = Paces[i];
        if (speed <= high.speed) {
            // At 4 m/s, between walk and run, t is 2 / 3.335 = 0.6, and the step 0.64 + 0.6 * 0.8
            // = 1.12 m.
            const float t = (speed - low.speed) / (high.speed - low.speed);
            return low.stepLength + t * (high.stepLength - low.stepLength);
        }
    }
    return Paces.back().stepLength;
}

SharedClip Walk() {
    return Cycle("Walk", {.speed = WalkSpeed,
                          .cycleTime = WalkCycle,
                          .stance = 0.5f,
                          .footLift = 0.13f,
                          .crouch = 0.045f,
                          .bob = 0.024f,
                          .lean = 2,
                          .armSwing = 28,
                          .elbowBend = 26});
}

// With a stance of a quarter, neither foot is down for half of the cycle. A walk's half means that
// one foot lifts just as the other lands.
SharedClip Run() {
    return Cycle("Run", {.speed = RunSpeed,
                         .cycleTime = RunCycle,
                         .stance = 0.25f,
                         .footLift = 0.34f,
                         .crouch = 0.05f,
                         .bob = -0.035f,
                         .lean = 11,
                         .armSwing = 48,
                         .elbowBend = 78});
}

SharedClip Sprint() {
    return Cycle("Sprint", {.speed = SprintSpeed,
                            .cycleTime = SprintCycle,
                            .stance = 0.19f,
                            .footLift = 0.38f,
                            .crouch = 0.07f,
                            .bob = -0.03f,
                            .lean = 20,
                            .armSwing = 60,
                            .elbowBend = 85});
}

// Ends with the right knee up, the same side with which InAir begins.
SharedClip Jump() {
    return Bake(
        {.name = "Jump",
         .keys = {{0, Join({Pelvis({}), Chest(8), Gaze(-10), Feet(0.15f, -0.08f, 40), Arms(-25, 15, 30)})},
                  {0.3f, Join({Tread(1), Chest(-3), Gaze(-4), Arm(Left, 75, 28, 60), Arm(Right, -25, 35, 50)})}}});
}

SharedClip InAir() {
    const auto balance = [](float right) {
        return Join({Tread(0.6f * right), Chest(6), Gaze(8), Arm(Left, 20 + 18 * right, 62, 35),
                     Arm(Right, 20 - 18 * right, 62, 35)});
    };
    return Bake({.name = "InAir", .loop = true, .length = 0.9f, .keys = {{0, balance(1)}, {0.45f, balance(-1)}}});
}

// Sinks deepest at 0.1 s, then comes back up to the usual standing pose.
SharedClip Land() {
    return Bake({.name = "Land",
                 .keys = {{0, Join({Upright(0.06f), Arms(15, 40, 35)})},
                          {0.1f, Join({Upright(0.2f), Arms(28, 20, 45)})},
                          {0.32f, Join({Upright(), Arms(0, 8, 16)})}}});
}

SharedClip Flail() {
    const auto kick = [](float right) {
        return Join({Tread(right), Chest(0, 12 * right), Gaze(-8, -18 * right), Arm(Left, 50 + 45 * right, 50, 45),
                     Arm(Right, 50 - 45 * right, 50, 45)});
    };
    // The second pose mirrors the first at half the length, so the way back takes as long as the
    // way there. Each arm swings between 5 and 95.
    return Bake({.name = "Flail", .loop = true, .length = 0.7f, .keys = {{0, kick(1)}, {0.35f, kick(-1)}}});
}

SharedClip Topple() {
    // A single key: the pose is held, with no movement of its own.
    return Bake({.name = "Topple", .keys = {{0, Join({Tread(0.5f), Chest(15), Gaze(18), Arms(95, 25, 85)})}}});
}

SharedClip GetUpBack() {
    ClipDesc sketch{.name = "GetUpBack",
                    .keys = {{0, Join({Pelvis({0, -0.66f, 0}, -90), Chest(0), Gaze(8), Feet(0.11f, 0.64f, -65),
                                       Hands({0.42f, 0.08f, 0.05f})})},
                             {0.15f, Join({Pelvis({0, -0.66f, 0}, -84), Chest(10), Gaze(22), Feet(0.13f, 0.55f, -30)})},
                             {0.45f, Join({Pelvis({0, -0.66f, -0.1f}, -35), Chest(18), Gaze(12),
                                           Feet(AnkleHeight, 0.28f, 0), Hands({0.38f, 0.08f, -0.3f})})},
                             {0.65f, Join({Pelvis({0, -0.56f, -0.18f}, 5), Chest(26), Gaze(-12),
                                           Feet(AnkleHeight, 0.08f, 0), Hands({0.42f, 0.14f, -0.05f})})}}};
    // The last key above is at 0.65 s, so the rise follows it and the clip ends at 1.27 s.
    RiseFromSquat(sketch, 0.85f);
    return Bake(sketch);
}

SharedClip GetUpFace() {
    // The pelvis starts face down at 90, where GetUpBack has -90, and both come to 30 in the
    // shared squat.
    ClipDesc sketch{.name = "GetUpFace",
                    .keys = {{0, Join({Pelvis({0, -0.66f, 0}, 90), Chest(-4), Gaze(-15), Feet(0.17f, -0.66f, 95),
                                       Hands({0.48f, 0.08f, 0.45f})})},
                             {0.15f, Join({Pelvis({0, -0.65f, 0}, 86), Chest(-10), Hands({0.4f, 0.08f, 0.42f})})},
                             {0.42f, Join({Pelvis({0, -0.42f, -0.14f}, 72), Chest(2), Gaze(-30), Feet(0.19f, -0.5f, 75),
                                           Hands({0.34f, 0.08f, 0.38f})})},
                             {0.65f, Join({Pelvis({0, -0.38f, -0.16f}, 58), Chest(16), Gaze(-40), Planted(Right),
                                           Foot(Left, {-0.16f, 0.21f, -0.38f}, 55), Hands({0.34f, 0.1f, 0.36f})})}}};
    RiseFromSquat(sketch, 0.88f);
    return Bake(sketch);
}

}  // namespace Rubbleyard::BodyClips
