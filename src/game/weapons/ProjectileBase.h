#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "game/core/ColliderList.h"
#include "game/weapons/Attack.h"

namespace Rubbleyard {

class GunController;

/// A shot that flies straight and delivers its gun's values to the first thing it meets. One fired in first person
/// drifts from the muzzle onto the line of sight, so that it lands under the crosshair.
class ProjectileBase : public Component {
public:
    /// The way ahead that each step tests. A faster projectile passes through thin things.
    static constexpr float StepReach = 1;

    /// In first person, what is nearer than this is hit at once, and the drift takes this long a way.
    /// 0 jumps onto the line of sight, and less leaves the path alone.
    float TrajectoryCorrectionDistance = 5;
    /// Seconds from its creation.
    float MaxLifeTime = 5;
    /// The point that the hit tests start from.
    Ref<Transform> Root;
    /// Only a plasma bolt shows it. It has to remove itself.
    Template<> ImpactVfx;
    LayerMask HittableLayers = LayerMask::All();
    float Speed = 20;
    Event<> OnShoot;

    /// Launches the projectile along its forward axis.
    void Shoot(GunController& controller);
    /// The gun's object.
    SceneObject* Owner() const { return owner.Get(); }
    const Vec3& InitialPosition() const { return initialPosition; }
    const Vec3& InheritedMuzzleVelocity() const { return inheritedMuzzleVelocity; }

    void OnEnable() override;

protected:
    ProjectileBase() = default;

    /// Flies for one physics step's time.
    void Step();
    /// Delivers the hit and destroys the projectile.
    virtual void OnHit(const Vec3& point, const Vec3& direction, const Vec3& normal, Collider& collider);
    static void CreatImpactVfx(MaterialLevel mat, const Vec3& spawnPos, const Vec3& normal);
    /// The gun's values as they are now, or as they last were.
    const Attack& GunValues();

private:
    void OnShoot_();
    void AimFromCamera(const Transform& camera);
    void ApplyCorrectionShare();
    bool IsHitValid(const RayHit& hit) const { return !IsListed(m_IgnoredColliders, *hit.collider); }
    void Deliver(const RayHit& hit, const Vec3& direction);

    Ref<GunController> _controller;
    Ref<SceneObject> owner;
    Attack gunValues;
    Vec3 initialPosition;
    Vec3 inheritedMuzzleVelocity;
    Vec3 m_LastRootPosition;
    Vec3 m_Velocity;
    Vec3 m_TrajectoryCorrectionVector;
    /// How much of that is still to be applied, from 1 to 0.
    float correctionLeft = 0;
    ColliderList m_IgnoredColliders;
    bool hasHit = false;
};

}  // namespace Rubbleyard
