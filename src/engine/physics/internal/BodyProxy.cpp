/*
 * Carries motion both ways between a rigid body's transform and its Bullet object. Changes from
 * outside mostly raise flags or add to pending sums, and later calls use these up: `Build` remakes
 * the object, `BeforeStep` hands over forces or a kinematic move, `AfterStep` reads the new pose,
 * and `Show` writes a pose between the last two to the transform. `pose` and `previousPose` are
 * simulated, while `shownPose` is what the transform last held; comparing with it tells an outside
 * move from physics' own writing. The Bullet object stands at `pose * frame`, so reading it back
 * takes `frameInverse`.
 */
#include "engine/physics/internal/BodyProxy.h"

#include <bit>
#include <cstdint>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/JointProxy.h"
#include "engine/physics/internal/PhysicsSystem.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

// Radians a second. `ApplyForces` shortens a faster spin to this length and keeps its axis.
constexpr float FastestSpin = 50;

/// 1 for each free axis and 0 for each frozen one, of the three that begin at `first`.
Vec3 Freedom(Constraints constraints, Constraints first) {
    // The division drops the bits below `first`, so the three flags must follow one another from a
    // power of two. Were `first` 8, constraints of 40 would give 5, which freezes x and z and
    // leaves (0, 1, 0).
    const int frozen = static_cast<int>(constraints) / static_cast<int>(first);
    return {!(frozen & 1), !(frozen & 2), !(frozen & 4)};
}

// The share of speed left after one step: with a step of 0.02 s, a drag of 2 keeps 0.96. The clamp
// lets a huge drag stop the body but not reverse it.
float Kept(float drag) {
    return Clamp01(1 - drag * Time::PhysicsStep);
}

/// Bit for bit, as the simulated object would hold it.
bool SameBits(const Vec3& a, const Vec3& b) {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
}

// The mean of the parts' box centres, weighted by box volume: 1 cubic metre at x = 0 and 3 at x =
// 4 give x = 3. With no parts, or only flat ones, the volume is 0 and the owner's origin serves.
Vec3 MiddleOf(const std::vector<SimObject::Part>& parts) {
    Vec3 sum;
    float volume = 0;
    for (const SimObject::Part& part : parts) {
        const Bounds box = part.geometry.LocalBox();
        const float weight = box.Size().x * box.Size().y * box.Size().z;
        sum += part.offset * box.Center() * weight;
        volume += weight;
    }
    return volume > 0 ? sum / volume : Vec3();
}

}  // namespace

BodyProxy::BodyProxy(RigidBody& body)
    : owner(body),
      object(Use<PhysicsSystem>().simulation),
      system(Use<PhysicsSystem>()),
      transform(body.GetTransform()),
      interpolates(body.Settings().interpolation == Interpolation::Interpolate) {}

void BodyProxy::Enter() {
    system.Add(*this);
    // All poses start equal, so there is nothing to interpolate and `FollowTransform` sees no
    // move.
    pose = previousPose = shownPose = RigidPose::Of(transform);
    shownLocalPose = RigidPose::LocalOf(transform);
    needsBuild = true;
    lost = false;
    RearrangeColliders();
}

void BodyProxy::Leave() {
    system.Remove(*this);
    ReleaseJoints();
    carried.clear();
    // The list is emptied before the loop, since rearranging a collider may attach it elsewhere or
    // call back here.
    for (ColliderProxy* collider : std::exchange(colliders, {})) {
        collider->body = nullptr;
        collider->Rearrange();
    }
    object.Withdraw();
    object.Halt();
    // A push that no step has used must not act after the body enters again.
    pendingVelocity = pendingTwist = pendingSpin = {};
    hasPending = false;
}

// Ends only because a released joint takes itself off `joints`; the list must not be walked with
// iterators here.
void BodyProxy::ReleaseJoints() {
    while (!joints.empty()) joints.back()->Release();
}

void BodyProxy::RearrangeColliders() {
    for (Collider* collider : owner.Object().GetAllInTree<Collider>()) {
        if (collider->IsRunning()) collider->Proxy().Rearrange();
    }
}

void BodyProxy::Attach(ColliderProxy& collider) {
    colliders.push_back(&collider);
    const Transform& colliderTransform = collider.collider.GetTransform();
    // Two colliders on one child object add its transform twice, so that `Detach` can take away
    // one entry for each collider removed.
    if (&colliderTransform != &transform) carried.push_back(&colliderTransform);
}

void BodyProxy::Detach(ColliderProxy& collider) {
    for (std::size_t removed = std::erase(colliders, &collider); removed != 0; --removed) {
        const auto slot = std::ranges::find(carried, &collider.collider.GetTransform());
        if (slot != carried.end()) carried.erase(slot);
    }
    // Comes after the erasure, so `NoteChanged` finds that the collider no longer belongs and asks
    // for a rebuild if the object still has its part.
    NoteChanged(collider, true);
}

void BodyProxy::NoteChanged(ColliderProxy& collider, bool rearranged) {
    if (needsBuild) return;
    const bool belongs = collider.IsSimulated() && std::ranges::count(colliders, &collider) != 0;
    const auto part = std::ranges::find(object.Parts(), &collider, &SimObject::Part::collider);
    if (part == object.Parts().end()) {
        needsBuild = belongs;
    } else {
        // `Build` stored the offset relative to `frame`, so `frame * offset` gives it relative to
        // the owner again. A collider that only travelled with the body passes all these tests and
        // costs no rebuild.
        needsBuild = rearranged || !belongs || !part->geometry.HasShapeOf(collider.Geometry()) ||
                     !(frame * part->offset).IsNear(OffsetOf(collider));
    }
}

void BodyProxy::SwitchMotion() {
    needsBuild = true;
    if (!owner.IsDynamic()) object.Halt();
    if (!owner.IsRunning()) return;
    pose = previousPose = shownPose = RigidPose::Of(transform);
    // A concave mesh becomes its hull, or the other way round.
    for (ColliderProxy* collider : colliders) collider->Touch();
}

void BodyProxy::NoteMoved() {
    // A dynamic body stays where it is when physics moves a body above it.
    if (system.IsShowing() && owner.IsDynamic()) {
        system.QueueShowing(*this);
    } else {
        // The work waits for the next `Pose()`, so many moves in a row are followed once.
        transformMoved = true;
    }
}

const RigidPose& BodyProxy::Pose() {
    if (std::exchange(transformMoved, false)) FollowTransform();
    return pose;
}

void BodyProxy::FollowTransform() {
    const RigidPose now = RigidPose::Of(transform);
    const RigidPose localBefore = std::exchange(shownLocalPose, RigidPose::LocalOf(transform));
    // `shownPose` stays as it was here, so tiny moves add up against it until they count.
    if (now.IsNear(shownPose)) return;

    // An interpolated transform lags behind, so only what was really set may replace the simulated pose.
    if (!owner.IsDynamic()) {
        pose = previousPose = now;
    } else if (shownLocalPose == localBefore) {
        // The local pose is unchanged, so an ancestor moved. Both poses take the same motion and
        // the interpolation goes on: shown at 1.5 between 1 and 2, a shift of 10 gives 11 and 12.
        const RigidPose carried = now * shownPose.Inverse();
        previousPose = carried * previousPose;
        pose = carried * pose;
    } else {
        // Position and rotation are judged apart, so turning an object does not pull its position
        // back to the lagging one shown.
        if (!now.IsAt(shownPose.position)) pose.position = previousPose.position = now.position;
        if (!now.Faces(shownPose.rotation)) pose.rotation = previousPose.rotation = now.rotation;
    }
    shownPose = now;
    needsPlacing = true;
    // Setting a lost body above the lowest height brings it back; its object was withdrawn, so it
    // must be built anew.
    if (lost && pose.position.y > Physics::LowestHeight) {
        lost = false;
        needsBuild = true;
    }
}

RigidPose BodyProxy::OffsetOf(ColliderProxy& collider) const {
    return RigidPose::Of(transform).Inverse() * collider.Geometry().pose;
}

RigidPose BodyProxy::ChooseFrame(const std::vector<SimObject::Part>& parts) const {
    // In its only collider's frame a body needs no compound shape, which is slower.
    if (parts.size() == 1 && !owner.IsDynamic()) return parts[0].offset;
    // Bullet takes a body's origin for its centre of mass, so a dynamic body's frame must lie
    // there. A single part also lends its rotation, which leaves it unturned within the frame.
    return {owner.Settings().centerOfMass.value_or(MiddleOf(parts)),
            parts.size() == 1 ? parts[0].offset.rotation : Quat()};
}

void BodyProxy::Build() {
    // Must come first: following the transform can clear `lost` and raise `needsBuild`. While the
    // body is lost, the flag stays raised for later.
    Pose();
    if (lost || !std::exchange(needsBuild, false)) return;
    std::vector<SimObject::Part> parts;
    for (ColliderProxy* collider : colliders) {
        if (collider->IsSimulated()) parts.push_back({collider, collider->Geometry(), OffsetOf(*collider)});
    }
    frame = ChooseFrame(parts);
    frameInverse = frame.Inverse();
    // Up to here the offsets are relative to the owner, as `ChooseFrame` needs them; the object
    // wants them relative to the frame.
    for (SimObject::Part& part : parts) part.offset = frameInverse * part.offset;

    const RigidBodyDesc& settings = owner.Settings();
    ReleaseJoints();
    object.Build(std::move(parts), pose * frame,
                 {owner.IsDynamic() ? settings.mass : 0, settings.inertiaScale, settings.restsAlone});
    appliedGravity.reset();
    if (!object.Parts().empty()) core = CoreOf(object);
    object.Body().setLinearFactor(ToBullet(Freedom(settings.constraints, Constraints::FreezePositionX)));
    object.Body().setAngularFactor(ToBullet(Freedom(settings.constraints, Constraints::FreezeRotationX)));
    needsPlacing = false;
}

void BodyProxy::BeforeStep() {
    if (lost) return;
    if (object.IsDynamic()) {
        if (std::exchange(needsPlacing, false)) object.Teleport(pose * frame);
        ApplyForces();
    } else {
        MoveKinematic();
    }
    // Pushes on a body that is not dynamic are dropped here, not saved until it becomes so.
    if (std::exchange(hasPending, false)) pendingVelocity = pendingTwist = pendingSpin = {};
    object.entryVelocity = FromBullet(object.Body().getLinearVelocity());
}

void BodyProxy::TakeSettings() {
    const RigidBodyDesc& settings = owner.Settings();
    stepSettings = {settings.useGravity, settings.mass, Kept(settings.drag), Kept(settings.angularDrag),
                    settings.collisionMode};
}

void BodyProxy::ApplyForces() {
    btRigidBody& body = object.Body();
    const Vec3 velocityChange = hasPending ? pendingVelocity : Vec3();
    const Vec3 angularImpulse = hasPending ? pendingTwist : Vec3();
    const Vec3 spinChange = hasPending ? pendingSpin : Vec3();
    // A force wakes a body but does not keep it awake, so that one standing on springs can fall asleep.
    const bool pushed = velocityChange != Vec3() || angularImpulse != Vec3() || spinChange != Vec3();
    if (pushed && !body.isActive()) object.Wake();
    if (std::exchange(settingsStale, false)) TakeSettings();
    // Giving the same acceleration again leaves the object as it was: only a new mass makes it needed.
    const Vec3 gravity = stepSettings.useGravity ? system.gravity : Vec3();
    if (!appliedGravity || !SameBits(*appliedGravity, gravity)) {
        body.setGravity(ToBullet(gravity));
        appliedGravity = gravity;
    }
    if (!body.isActive()) return;

    // The solver's inertia goes with the solver's mass, which may be more than the true one.
    const Vec3 twist =
        FromBullet(body.getInvInertiaTensorWorld() * ToBullet(angularImpulse)) * body.getMass() / stepSettings.mass;
    // Drag acts on the new push too: 10 m/s plus 2, with 0.95 kept, gives 11.4.
    const Vec3 velocity = (FromBullet(body.getLinearVelocity()) + velocityChange) * stepSettings.keptVelocity;
    const Vec3 spin = (FromBullet(body.getAngularVelocity()) + spinChange + twist) * stepSettings.keptSpin;
    // The factors come last, so a push or twist cannot move a frozen axis.
    body.setLinearVelocity(ToBullet(velocity) * body.getLinearFactor());
    body.setAngularVelocity(ToBullet(ClampLength(spin, FastestSpin)) * body.getAngularFactor());
    PreventTunnelling(object, core, stepSettings.collisionMode, system.index);
}

void BodyProxy::MoveKinematic() {
    btRigidBody& body = object.Body();
    btVector3 velocity(0, 0, 0);
    btVector3 spin(0, 0, 0);
    // A glide needs a changed pose; without one it lapses and the body rests.
    gliding = gliding && needsPlacing;
    if (gliding) {
        // The velocity that covers the way in one step, so that whatever touches the body feels it
        // move: 0.1 m in 0.02 s is 5 m/s. A teleport leaves the velocity at zero.
        btTransformUtil::calculateVelocity(body.getWorldTransform(), ToBullet(pose * frame), Time::PhysicsStep,
                                           velocity, spin);
    } else if (needsPlacing) {
        object.Teleport(pose * frame);
    }
    if (std::exchange(needsPlacing, false)) {
        for (JointProxy* joint : joints) joint->WakeBodies();
    }
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(spin);
    body.forceActivationState(gliding ? ACTIVE_TAG : ISLAND_SLEEPING);
}

bool BodyProxy::AfterStep() {
    if (lost) return false;
    // The step arrives by integrating a velocity; this puts the object exactly on its target.
    if (std::exchange(gliding, false) && !object.IsDynamic()) object.Teleport(pose * frame);
    // A body that has just fallen asleep still reports one move, as its previous pose lagged until
    // now. That lets the final pose be shown.
    const bool wasMoving = std::exchange(previousPose, pose) != pose;
    if (!IsAwake()) return wasMoving;

    const RigidPose reached = FromBullet(object.Body().getWorldTransform()) * frameInverse;
    // A position that is not finite leaves the last good pose in place.
    if (IsFinite(reached.position)) pose = reached;
    // Written as a negation so that NaN, which fails every comparison, also counts as fallen out.
    if (!(reached.position.y > Physics::LowestHeight)) {
        FallOut();
    } else if (object.IsReadyToRest() && !system.simulation.CarriesLoad(object)) {
        object.Rest();
    }
    return true;
}

void BodyProxy::FallOut() {
    // `Build`, `BeforeStep` and `AfterStep` pass the body over from now on, until
    // `FollowTransform` clears this.
    lost = true;
    ReleaseJoints();
    object.Withdraw();
    object.Halt();
    object.Body().forceActivationState(ISLAND_SLEEPING);
    previousPose = pose;
    system.NoteFellOut(owner);
}

bool BodyProxy::IsBetweenPoses() const {
    // The poses are at hand, the settings behind a pointer.
    return interpolates && previousPose != pose;
}

void BodyProxy::Show(float fraction) {
    if (!interpolates) fraction = 1;
    transform.SetPose(Lerp(previousPose.position, pose.position, fraction),
                      Slerp(previousPose.rotation, pose.rotation, fraction));
    // A transform reports its next change only once it has been read; the owner's own is read below.
    for (const Transform* colliderTransform : carried) colliderTransform->LocalToWorld();
    // Read back rather than kept from above, since passing through a parent's transform may round
    // the numbers.
    shownPose = RigidPose::Of(transform);
    shownLocalPose = RigidPose::LocalOf(transform);
}

}  // namespace Rubbleyard
