#pragma once

#include "engine/physics/RigidBody.h"
#include "game/core/MaterialLevel.h"
#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {

/// On the root of a prop or vehicle, with its body and collider. It marks a hard body, which breaks voxel objects and
/// knocks characters down, and passes damage on to the object's own voxels.
class InteractiveCollider final : public Component {
public:
    /// From the speed of a collision to the strength of its hit.
    float collisionScale = 1;
    Ref<Kelmora::VoxelObject> m_VoxObject;
    Ref<RigidBody> m_PhysicsBody;
    /// The object breaks against what is at least this tough. Also the material of its impact effects.
    MaterialLevel m_MaterialLevel = MaterialLevel::plant;

    /// Damages the voxels if `attackLevel` reaches their level. `force` pushes nothing.
    void TakeForceToCollider(const Vec3& direction, const Vec3& point, float force, float destructionStrength,
                             MaterialLevel attackLevel, float range);

    void OnCollisionEnter(const Collision& collision) override;

private:
    void BreakAgainst(MaterialLevel otherLevel, const Collision& collision);
};

}  // namespace Rubbleyard
