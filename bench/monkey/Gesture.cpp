/*
 * Chooses what one finger does next, as a start, an end and a number of frames. ChooseGesture
 * rolls between using a control, touching a thing in the world, turning the view, tapping a patch
 * of the screen and sliding freely. Every draw comes from the generator passed in, so the order of
 * the draws is part of what makes a seed repeatable.
 */
#include "monkey/Gesture.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "game/sandbox/InteractionObject.h"
#include "support/play/PlayerDriver.h"

namespace Rubbleyard {
namespace {

constexpr int TapFrames = 3;
constexpr float TapReach = 9;
constexpr float SightReach = 25;
/// What a swipe needs to turn the first-person view by one degree.
constexpr float PixelsPerDegree = 12;

// How one kind of control is treated: how often it is chosen against the others, and whether it is
// tapped or held.
struct Habit {
    /// The end of a control's path.
    std::string_view name;
    float weight;
    /// Held for up to that many seconds, rather than tapped.
    float longestHold = 0;
    // The weight of such a control grows with the time out of play.
    bool leadsToPlay = false;
};

/// What leaves the map is rare, so that there is time for something to happen in it. Any other control weighs 1.
// clang-format off
constexpr Habit Habits[]{
    {"/Home", 0.03f}, {"/Reload", 0.03f}, {"/Settings", 0.03f}, {"/Quit", 0.2f}, {"/Artwork", 0.02f},
    {"/Voxel demo", 0.3f}, {"/Blade demo", 0.3f},
    {"/Fly", 0.1f}, {"/Throw", 0.2f}, {"/Exit", 0.3f}, {"/Fight", 0.4f}, {"/Deselect", 0.2f},
    {"/Spawn", 3}, {"/People", 2}, {"/Explosives", 3}, {"/Vehicles", 0.7f},
    {"/PickUp", 12}, {"/Control", 12}, {"/Use", 20}, {"/Interact", 2},
    {"/Joystick", 1.5f, 1.5f}, {"/Attack", 3, 1}, {"/Up", 0.3f, 0.5f}, {"/Down", 1, 1.5f},
    {"/Throttle", 3, 2}, {"/Reverse", 1, 1}, {"/TurnLeft", 0.7f, 1}, {"/TurnRight", 0.7f, 1},
    {"/Town", 1, 0, true}, {"/Proving ground", 1, 0, true}, {"/Maps", 0.3f, 0, true}, {"/Respawn", 1, 0, true},
    {"/Close", 1, 0, true}, {"/Close ad", 0.02f, 0, true}, {"/GuideTarget", 1, 0, true},
};
// clang-format on

Habit HabitFor(const SceneObject& control) {
    const std::string path = PathOf(control);
    // The leading slash makes a name match as a whole, so "/Up" does not catch a path that ends in
    // "/PickUp". The first match in the table wins.
    const auto habit = std::ranges::find_if(Habits, [&](const Habit& one) { return path.ends_with(one.name); });
    return habit == std::end(Habits) ? Habit{.weight = 1} : *habit;
}

int FramesUpTo(RandomGenerator& random, float seconds) {
    constexpr int LongerThanATap = 12;
    // The upper bound must not fall below 12 frames. The shortest time passed in this file is half
    // a second, which needs at least 24 frames per second.
    return random.Int(LongerThanATap, static_cast<int>(seconds * Driver::FramesPerSecond));
}

Vec2 Anywhere(RandomGenerator& random, const Vec2& least = Vec2(0), const Vec2& most = Vec2(1)) {
    // Drawn in a statement of its own, since the order in which function arguments are evaluated
    // is unspecified and the two draws could otherwise change places.
    const float x = random.Real(least.x, most.x);
    return Spot::OnScreen(x, random.Real(least.y, most.y)).position;
}

Gesture Tap(const Vec2& position) {
    return {position, position, TapFrames};
}

std::optional<Gesture> UseControl(RandomGenerator& random, float secondsOutOfPlay) {
    constexpr float IdleWeight = 1;
    constexpr float ShareHeld = 0.1f;
    // Each control in turn may take the choice over, with the chance of its share of the weight so far.
    const SceneObject* chosen = nullptr;
    // Starting from the idle weight leaves a chance that nothing is chosen. With controls of
    // weight 3 and 1, the first takes over with chance 3/4 and the second with 1/5, so they end up
    // with 3/5 and 1/5, and idling keeps 1/5.
    float total = IdleWeight;
    for (const SceneObject* control : ReachableControls()) {
        const Habit habit = HabitFor(*control);
        // After 60 seconds out of play, a control of weight 1 that leads back weighs 61.
        const float weight = habit.weight * (habit.leadsToPlay ? 1 + secondsOutOfPlay : 1);
        total += weight;
        if (random.Real(0, total) < weight) chosen = control;
    }
    if (!chosen) return std::nullopt;

    Log::Info("Frame {}: a finger on {}", Time::FrameCount(), PathOf(*chosen));
    const Vec2 point = Spot(*chosen).position;
    const float longestHold = HabitFor(*chosen).longestHold;
    // A control with a hold time is always held. Any other is tapped about nine times in ten, and
    // otherwise held for up to a second.
    if (longestHold == 0 && random.Real() > ShareHeld) return Tap(point);
    // Dropping one axis of a unit vector leaves a push of length 0 to 1, which is scaled by the
    // control's size and then to pixels. A control that takes no drags is held in place.
    const Vec2 push = chosen->Get<DragHandler>() ? Vec2(random.OnUnitSphere()) * FrameOf(*chosen).size : Vec2();
    return Gesture{point, point + push * Canvas::ScaleFactor(), FramesUpTo(random, std::max(longestHold, 1.0f))};
}

/// The middle of some selectable thing that is near.
std::optional<Vec3> NearbyThing(RandomGenerator& random, const Camera& camera, float reach) {
    std::vector<Vec3> things;
    for (const SceneObject* root : RootObjects()) {
        const auto* thing = root->IsActive() ? root->Get<InteractionObject>() : nullptr;
        if (!thing || !thing->isAlive) continue;
        const Vec3 center = PlayerDriver::CenterOf(*root);
        if (Distance(center, camera.GetTransform().Position()) < reach) things.push_back(center);
    }
    return things.empty() ? std::nullopt : std::optional(random.Pick(things));
}

std::optional<Gesture> TouchThing(RandomGenerator& random, const Camera& camera) {
    constexpr float ShareDragged = 0.25f;
    const std::optional<Vec3> thing = NearbyThing(random, camera, TapReach);
    const Vec3 seen = thing ? camera.WorldToScreen(*thing) : Vec3();
    // A depth of zero or less is not in front of the camera. The empty vector used when no thing
    // is near has depth 0, so it is turned away here too.
    if (seen.z <= 0 || !Canvas::ScreenFrame().Contains(seen)) return std::nullopt;
    if (random.Real() > ShareDragged) return Tap(seen);
    return Gesture{seen, Anywhere(random), FramesUpTo(random, 1.5f)};
}

/// Turns towards a thing, or else somewhere level, so that the view does not end up stuck on the sky.
Gesture Look(RandomGenerator& random, const Camera& camera) {
    const Transform& eye = camera.GetTransform();
    // One unit out in a random level direction and 0.2 down, which looks about 11 degrees below
    // the horizon.
    const Vec3 around = eye.Position() + Normalized(Horizontal(random.OnUnitSphere())) + Axis::Down * 0.2f;
    const Vec3 target = NearbyThing(random, camera, SightReach).value_or(around);
    const Vec3 wanted = Quat::LookAlong(target - eye.Position()).EulerAngles();
    const Vec3 current = eye.Rotation().EulerAngles();
    // The arguments for pitch are in the opposite order to those for yaw, which flips the sign of
    // the vertical part of the swipe.
    const Vec2 turn(DeltaDegrees(current.y, wanted.y), DeltaDegrees(wanted.x, current.x));
    const Vec2 from = Anywhere(random, {0.55f, 0.45f}, {0.85f, 0.8f});
    // A turn of 30 degrees becomes a swipe of 360 pixels. The end is not clamped to the screen
    // here.
    return {from, from + turn * PixelsPerDegree, FramesUpTo(random, 0.5f)};
}

}  // namespace

std::optional<Gesture> ChooseGesture(RandomGenerator& random, float secondsOutOfPlay) {
    // The shares are 50% controls, 20% things, 10% looking, 17% taps in one patch and 3% free
    // slides. Without a camera everything goes to the controls. A branch that finds nothing to
    // touch does not fall through to the next; the finger just rests.
    const int roll = random.Int(1, 100);
    const Camera* camera = Camera::Main();
    if (roll <= 50 || !camera) return UseControl(random, secondsOutOfPlay);
    if (roll <= 70) return TouchThing(random, *camera);
    if (roll <= 80) return Look(random, *camera);
    if (roll <= 97) return Tap(Anywhere(random, {0.25f, 0.1f}, {0.7f, 0.45f}));
    const Vec2 from = Anywhere(random);
    // Braces evaluate their members from left to right, so these draws keep their order.
    return Gesture{from, Anywhere(random), random.Int(0, Driver::FramesPerSecond)};
}

}  // namespace Rubbleyard
