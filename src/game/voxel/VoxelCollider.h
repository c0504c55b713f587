#pragma once

#include "game/voxel/VoxelObject.h"

namespace Rubbleyard::Kelmora {

/// Beside a voxel object's collider: where weapons and hard bodies reach the object.
class VoxelCollider final : public Component {
public:
    /// From the speed of a collision to the strength of its hit.
    float collisionScale = 1;
    /// No rule reads it.
    bool onlyDetectRb = false;
    Ref<VoxelObject> m_VoxObject;

    /// The entry on `object`, while the voxel object that it leads to remains: a wreck can outlast its voxels.
    static VoxelCollider* On(const SceneObject& object);

    /// Damages the object if `attackLevel` reaches its level. `force` pushes nothing.
    void AttackToVoxelCollider(const Vec3& direction, const Vec3& point, float force, float destructionStrength,
                               MaterialLevel attackLevel, float range, FragmentCallback onDestructionFragments = {});

    void OnCollisionEnter(const Collision& collision) override;
};

/// How far from the contact a collision breaks voxels.
float CollisionRange(const Collision& collision);

}  // namespace Rubbleyard::Kelmora
