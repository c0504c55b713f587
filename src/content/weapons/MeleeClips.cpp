/*
 * Makes the animations that move a melee weapon in first person. The poses are written as the
 * player sees them, and `Held` converts them to the space of the raised socket. `Smash` and
 * `Slash` give their keys to `Swinging`, which adds the ready pose at both ends and scales the
 * times, while `Saw` switches between two shaking loops.
 */
#include "content/weapons/MeleeClips.h"

#include "content/player/Arms.h"
#include "game/weapons/melee/Chainsaw.h"

namespace Rubbleyard::MeleeClips {
namespace {

/// The grip's offset from its socket and the way that the weapon points, both as the player sees them.
KeyPose Held(const Vec3& offset, float pitch, float yaw, float roll = 0) {
    // The socket is itself pitched by `RaisedBladePitch`; the inverse cancels that for both the
    // offset and the turn.
    const Quat toSocket = Quat::Euler(RaisedBladePitch, 0, 0).Inverse();
    const glm::quat turn = toSocket * Quat::Euler(pitch, yaw, roll);
    // The turn is stored as its axis times its angle in degrees, so 90 degrees about x is (90, 0,
    // 0). The empty path means the animated object itself.
    return {Shift("", toSocket * offset), {"", Channel::AxisAngle, glm::axis(turn) * Degrees(glm::angle(turn))}};
}

/// The times of `keys` are shares of the swing, which starts and ends in `ready`.
SharedController Swinging(const KeyPose& ready, float seconds, std::vector<ClipDesc::Key> keys) {
    // The keys passed in have to be sorted and lie between 0 and 1, as they are only enclosed, not
    // checked. For a swing of 0.55 s, a key at 0.52 ends up at 0.286 s.
    keys.insert(keys.begin(), {0, ready});
    keys.push_back({1, ready});
    for (ClipDesc::Key& key : keys) key.time *= seconds;
    const AnimatorState rest{.name = "Ready",
                             .clip = MakeClip({.name = "Ready", .loop = true, .length = 1, .keys = {{0, ready}}})};
    // The resting state has no transition to this one, so a swing has to be started from outside
    // by this name. It returns to rest by itself.
    const AnimatorState swing{.name = std::string(MeleeWeaponeController::SwingState),
                              .clip = MakeClip({.name = "Swing", .keys = std::move(keys)}),
                              .transitions = {{.to = rest.name, .atEnd = true}}};
    return MakeController({.layers = {{.states = {rest, swing}}}});
}

AnimatorState Shaking(std::string name, const Vec3& offset, float pitch, float shake) {
    constexpr float Beat = 0.035f;
    constexpr float Yaw = -24;
    // Three beats of 0.035 s make a loop of 0.105 s, the last of them for the way back to the
    // first key. `name` is copied here, as it is moved from only below.
    const SharedClip clip = MakeClip({.name = name,
                                      .loop = true,
                                      .length = 3 * Beat,
                                      .keys = {{0, Held(offset, pitch, Yaw)},
                                               {Beat, Held(offset + Vec3(shake, shake, 0), pitch - shake * 80, Yaw)},
                                               {2 * Beat, Held(offset + Vec3(-shake, 0, shake), pitch, Yaw)}}});
    return {.name = std::move(name), .clip = clip};
}

}  // namespace

// Winds up to a pitch of -88, then comes down to -2 by 0.48; the rest of the time goes into
// recovery.
SharedController Smash(float seconds) {
    return Swinging(Held({0.04f, -0.04f, 0}, -58, 0, -32), seconds,
                    {{0.17f, Held({0.1f, 0.08f, -0.05f}, -88, 10)},
                     {0.33f, Held({-0.1f, -0.02f, 0.3f}, -20, -12, 14)},
                     {0.48f, Held({-0.14f, -0.14f, 0.22f}, -2, -18, 18)}});
}

// Sweeps across by yaw, from 55 to -75.
SharedController Slash(float seconds) {
    return Swinging(Held({0.02f, -0.03f, 0}, -56, -4), seconds,
                    {{0.15f, Held({0.14f, 0.1f, 0}, -52, 55)},
                     {0.33f, Held({-0.16f, 0.1f, 0.2f}, -10, -10)},
                     {0.52f, Held({-0.36f, -0.02f, 0.08f}, 14, -66)},
                     {0.74f, Held({-0.28f, -0.08f, 0}, -50, -75)}});
}

SharedController Saw() {
    AnimatorState idling = Shaking("Idling", {0.06f, -0.08f, -0.08f}, -22, 0.0012f);
    AnimatorState sawing = Shaking("Sawing", {0.03f, -0.03f, 0.1f}, -16, 0.006f);
    // Set once both states exist, since each names the other. The conditions are opposites, so the
    // parameter alone decides which loop runs.
    idling.transitions = {{sawing.name, {Condition::IsTrue(Chainsaw::SawingParameter)}}};
    sawing.transitions = {{idling.name, {Condition::IsFalse(Chainsaw::SawingParameter)}}};
    return MakeController(
        {.parameters = {{std::string(Chainsaw::SawingParameter)}}, .layers = {{.states = {idling, sawing}}}});
}

}  // namespace Rubbleyard::MeleeClips
