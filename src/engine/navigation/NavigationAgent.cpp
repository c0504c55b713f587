/*
 * Keeps a transform and its walker in the crowd together. `BeforeCrowdStep` joins or rejoins the
 * crowd and passes on the limits; `AfterCrowdStep` copies the result back, turns the agent and
 * checks for arrival. An empty `slot` means that the agent is not in the crowd. The destination
 * survives `Leave`, so `Join` can plan towards it again.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

constexpr float WarpTolerance = 0.01f;
constexpr float SlowestTurningSpeed = 0.3f;
// Braking uses only part of the acceleration, so that some is left for steering.
constexpr float BrakingShare = 0.6f;

Crowd* CurrentCrowd() {
    return Use<NavigationSystem>().GetCrowd();
}

}  // namespace

void NavigationAgent::OnEnable() {
    Use<NavigationSystem>().Add(*this);
    Join();
}

void NavigationAgent::OnDisable() {
    Leave();
    Use<NavigationSystem>().Remove(*this);
    // Disabling forgets the destination, which suspending does not: an agent enabled again stands
    // still.
    destination.reset();
    remainingDistance = 0;
}

void NavigationAgent::SetDestination(const Vec3& point) {
    // Kept even without a slot; `Join` plans the way later.
    destination = point;
    Plan();
}

void NavigationAgent::SetStopped(bool stop) {
    // Plans only on a real change, so setting the same value each frame costs nothing.
    if (std::exchange(stopped, stop) != stop) Plan();
}

void NavigationAgent::SetSuspended(bool suspend) {
    if (std::exchange(suspended, suspend) == suspend) return;
    suspend ? Leave() : Join();
}

void NavigationAgent::Join() {
    Crowd* crowd = CurrentCrowd();
    // Makes repeated calls harmless, and lets `BeforeCrowdStep` retry until there is a crowd with
    // room.
    if (slot || suspended || !IsRunning() || !crowd) return;
    slot = crowd->Add(GetTransform().Position());
    if (!slot) return;
    // The crowd may have shifted the position onto the mesh. The transform follows, or the next
    // step would take the difference for a warp.
    placedAt = crowd->Position(*slot);
    GetTransform().SetPosition(placedAt);
    Plan();
}

void NavigationAgent::Leave() {
    if (slot) CurrentCrowd()->Remove(*slot);
    slot.reset();
    velocity = {};
    walking = false;
}

void NavigationAgent::Plan() {
    if (!slot) return;
    Crowd& crowd = *CurrentCrowd();
    const bool hasWay = destination && crowd.WalkTo(*slot, *destination);
    // Measured even while stopped; `walking` alone decides whether the agent moves.
    remainingDistance = hasWay ? crowd.RemainingDistance(*slot) : 0;
    walking = hasWay && !stopped;
    if (!walking) crowd.Stand(*slot);
}

void NavigationAgent::BeforeCrowdStep() {
    // A transform that is no longer where the crowd left it was moved from outside, so the walker
    // is dropped and added again at the new place.
    if (slot && Distance(GetTransform().Position(), placedAt) > WarpTolerance) Leave();
    Join();
    if (!slot) return;
    // The speed from which the agent can still stop in the distance left: acceleration 10 with 3 m
    // to go allows the root of 2 * 10 * 0.6 * 3 = 36, so 6 m/s.
    const float brakingSpeed = std::sqrt(2 * acceleration * BrakingShare * remainingDistance);
    CurrentCrowd()->Configure(*slot, {.radius = radius,
                                      .height = height,
                                      .speed = std::min(speed, brakingSpeed),
                                      .acceleration = acceleration,
                                      .avoidsOthers = walking});
}

void NavigationAgent::AfterCrowdStep() {
    if (!slot) return;
    Crowd& crowd = *CurrentCrowd();
    velocity = crowd.Velocity(*slot);
    placedAt = crowd.Position(*slot);
    if (placedAt != GetTransform().Position()) GetTransform().SetPosition(placedAt);
    if (!walking) return;

    TurnAlongVelocity();
    remainingDistance = crowd.RemainingDistance(*slot);
    // Arrival keeps the destination, so an agent that is then warped sets off for it again.
    if (remainingDistance <= stoppingDistance) {
        walking = false;
        crowd.Stand(*slot);
    }
}

void NavigationAgent::TurnAlongVelocity() {
    // At a crawl the velocity's direction is too unsteady to face along.
    if (Length(velocity) < SlowestTurningSpeed) return;
    const float yaw = YawOf(GetTransform().Forward());
    // With yaw 10, a heading of 350 and a limit of 12 degrees for this frame, the turn is -12
    // rather than -20.
    const float turn = MoveTowards(0, DeltaDegrees(yaw, YawOf(velocity)), angularSpeed * Time::Delta());
    GetTransform().SetRotation(Quat::Euler(0, yaw + turn, 0));
}

}  // namespace Rubbleyard
