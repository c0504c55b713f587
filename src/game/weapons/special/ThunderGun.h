#pragma once

#include "engine/scene/Template.h"
#include "game/voxel/VoxelObject.h"
#include "game/weapons/GunController.h"

namespace Rubbleyard {

/// Fires a wide blast that bowls bodies over and tears plants and trees apart. It spends no ammunition.
class ThunderGun : public GunController, public IBotPickup {
public:
    /// The effect of a blast, made at the muzzle. It has to end itself.
    Template<> bullet;
    LayerMask hitMask;
    float rayDistance = 10;
    /// A force for one physics step on loose things, and an impulse on each limb of a character.
    float pushForce = 500;

    /// What one of the gun's particles does to the object that it has struck.
    void AddHitObject(SceneObject& obj, const Vec3& point, const Vec3& direction);

    void OnUpdate() override;

protected:
    void Shot() override;
    virtual void OnHit(const Vec3& point, const Vec3& direction, const Vec3& normal, Collider& collider);

private:
    void ShootRays();
    /// Flings what is in the list once the next physics step is over.
    static Routine PushObject(Kelmora::FragmentList objects, Vec3 direction, float force);

    /// What the current shot has struck.
    ColliderList hittedObject;
};

}  // namespace Rubbleyard
