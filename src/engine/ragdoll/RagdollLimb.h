#pragma once

#include "engine/physics/Collision.h"
#include "engine/ragdoll/RagdollDesc.h"

namespace Rubbleyard {

class RagdollAnimator;
class RagdollLimb;

/// Hears of the contacts of a ragdoll's limbs.
class ILimbCollisionReceiver {
public:
    virtual ~ILimbCollisionReceiver() = default;
    virtual void OnLimbCollisionExit(RagdollLimb& limb, const Collision& collision) = 0;
    virtual void OnLimbCollisionEnter(RagdollLimb& limb, const Collision& collision) = 0;
};

/// The physical twin of one animated bone, named like it. It sits beside its collider, body and joint, and relays its
/// contacts with anything but its own ragdoll. While it is animated, a contact is no faster than the other
/// body came at it: a runner's foot that brushes a fence has not been struck by it.
class RagdollLimb : public Component {
public:
    /// Makes the limb's object below `holder`. `parentLimb` is null for the pelvis.
    static RagdollLimb& Build(SceneObject& holder, const LimbDesc& desc, RagdollLimb* parentLimb);

    Ref<RagdollAnimator> owner;
    /// Its place in the owner's list; the pelvis is 0.
    std::size_t index = 0;
    /// The joint has been given up, so that the limb no longer follows its bone.
    bool broken = false;

    Transform& AnimatorBone() const { return *bone; }
    RigidBody& Body() const { return *body; }
    /// Null for the pelvis.
    Joint* GetJoint() const { return joint.Get(); }
    /// It, or a limb that it hangs on, is broken.
    bool IsLoose() const { return broken || (parent && parent->IsLoose()); }

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    friend class RagdollAnimator;

    /// Notes where the animator has put the bone.
    void TakeTarget();
    float DistanceToTarget() const;
    void SnapToTarget();
    /// Blends the velocities by `strength` towards those that reach the target in a step, at `haste` of top speed.
    void FollowTarget(float strength, float haste);
    /// Works the joint towards its animated bend, wherever the body lies.
    void Flex(float tone);
    /// Takes as much of one step's push as its joints can pass on, and returns the rest as an impulse.
    Vec3 Absorb(const Vec3& vector, ForceMode mode);
    void Accelerate(const Vec3& velocityChange);
    void LimitSpeed();
    /// Moves the bone `share` of the way from its animated pose to the limb's.
    void ShowOnBone(float share) const;
    ILimbCollisionReceiver* ReceiverFor(const Collision& collision) const;

    Ref<Transform> bone;
    Ref<RigidBody> body;
    Ref<Joint> joint;
    Ref<RagdollLimb> parent;
    Vec3 center;
    Vec3 targetPosition;
    Quat targetRotation;
    /// The motion that `FollowTarget` last gave the body.
    Vec3 drivenVelocity;
    Vec3 drivenSpin;
};

}  // namespace Rubbleyard
