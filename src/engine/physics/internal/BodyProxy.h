#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/SimObject.h"
#include "engine/physics/internal/Tunnelling.h"

namespace Rubbleyard {

class JointProxy;
class PhysicsSystem;

/// The bytes that a processor fetches from memory at once.
constexpr std::size_t CacheLine = 64;

/// What physics keeps for a rigid body: its simulated object, and the two-way traffic with its transform.
class BodyProxy {
public:
    explicit BodyProxy(RigidBody& body);

    void Enter();
    void Leave();
    void Attach(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);
    /// One of its colliders has moved or changed, perhaps only along with the body.
    void NoteChanged(ColliderProxy& collider, bool rearranged);
    /// Its mass or its freedom changed.
    void Invalidate() { needsBuild = settingsStale = true; }
    /// A setting that each step reads, and that needs no rebuilding, changed.
    void NoteSettings() { settingsStale = true; }
    /// It has become dynamic or has ceased to be.
    void SwitchMotion();
    void NoteMoved();
    /// The transform's next change is a kinematic move.
    void Glide() { gliding = true; }

    /// The object's pose, taking in any change that was made to the transform.
    const RigidPose& Pose();
    /// The simulated frame within the object's pose.
    const RigidPose& Frame() const { return frame; }
    /// Makes the simulated object match the settings and the colliders.
    void Build();
    bool IsAwake() const { return object.IsDynamic() && object.Body().isActive(); }
    bool NeedsBuild() const { return needsBuild; }
    bool IsLost() const { return lost; }
    void Wake() { object.Wake(); }

    /// Of the simulated object, in world space; the angular one in radians a second.
    Vec3 Velocity() const { return FromBullet(object.Body().getLinearVelocity()); }
    Vec3 AngularVelocity() const { return FromBullet(object.Body().getAngularVelocity()); }
    void SetVelocity(const Vec3& velocity) { object.Body().setLinearVelocity(ToBullet(velocity)); }
    void SetAngularVelocity(const Vec3& velocity) { object.Body().setAngularVelocity(ToBullet(velocity)); }

    void Push(const Vec3& velocityChange) {
        pendingVelocity += velocityChange;
        hasPending = true;
    }
    void Twist(const Vec3& angularImpulse) {
        pendingTwist += angularImpulse;
        hasPending = true;
    }
    void Spin(const Vec3& angularVelocityChange) {
        pendingSpin += angularVelocityChange;
        hasPending = true;
    }

    void BeforeStep();
    /// Returns whether the step moved it.
    bool AfterStep();
    /// Whether the transform should show something between the last two steps.
    bool IsBetweenPoses() const;
    /// Writes the pose at `fraction` of the way through the last step to the transform.
    void Show(float fraction);

    RigidBody& owner;
    SimObject object;
    std::vector<JointProxy*> joints;
    bool awaitsShowing = false;

private:
    /// What each step reads of the owner's settings, copied whenever they change.
    struct StepSettings {
        bool useGravity = true;
        float mass = 1;
        /// The shares of the velocity and of the spin that are kept through a step.
        float keptVelocity = 1;
        float keptSpin = 1;
        CollisionMode collisionMode = CollisionMode::Discrete;
    };

    void ReleaseJoints();
    void RearrangeColliders();
    void FollowTransform();
    RigidPose OffsetOf(ColliderProxy& collider) const;
    RigidPose ChooseFrame(const std::vector<SimObject::Part>& parts) const;
    void TakeSettings();
    void ApplyForces();
    void MoveKinematic();
    void FallOut();

    PhysicsSystem& system;
    /// The owner's transform, which does not change while the body exists.
    Transform& transform;
    std::vector<ColliderProxy*> colliders;
    /// The transforms of the colliders that lie below the owner's object, one for each such collider.
    std::vector<const Transform*> carried;
    RigidPose frame;
    /// Kept beside it, since every step of an awake body needs it.
    RigidPose frameInverse = frame.Inverse();
    SweptCore core;
    /// What the transform held when physics last wrote or read it.
    RigidPose shownPose;
    RigidPose shownLocalPose;
    /// Read only while `hasPending`; otherwise all zero.
    Vec3 pendingVelocity;
    Vec3 pendingTwist;
    Vec3 pendingSpin;
    StepSettings stepSettings;
    /// The acceleration last given to the simulated object, unset once its mass has been set, which overwrites it.
    std::optional<Vec3> appliedGravity;

    // Every pass over the bodies reads these, so they share one cache line.
    alignas(CacheLine) RigidPose pose;
    RigidPose previousPose;
    /// Whether it shows poses between steps, which does not change while the body exists.
    const bool interpolates;
    bool hasPending = false;
    bool settingsStale = true;
    bool needsBuild = true;
    bool transformMoved = false;
    bool needsPlacing = false;
    bool gliding = false;
    bool lost = false;
};

}  // namespace Rubbleyard
