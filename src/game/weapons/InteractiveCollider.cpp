/*
 * Turns hits and collisions on a prop into damage to its voxels.
 */
#include "game/weapons/InteractiveCollider.h"

#include "engine/physics/Collision.h"
#include "game/voxel/VoxelCollider.h"

namespace Rubbleyard {

void InteractiveCollider::TakeForceToCollider(const Vec3& direction, const Vec3& point, float /*force*/,
                                              float destructionStrength, MaterialLevel attackLevel, float range) {
    // An equal level is enough to do damage. This compares with the voxel object's level, while
    // collisions compare with m_MaterialLevel.
    if (!m_VoxObject || !m_PhysicsBody || attackLevel < m_VoxObject->objectLevel) return;
    m_VoxObject->AddDestruction(destructionStrength, point, -direction, range);
}

void InteractiveCollider::OnCollisionEnter(const Collision& collision) {
    if (!m_VoxObject) return;
    const SceneObject& other = collision.OtherObject();
    if (const auto* voxels = Kelmora::VoxelCollider::On(other)) {
        BreakAgainst(voxels->m_VoxObject->objectLevel, collision);
    }
    // Not an else: an object with both components is tested against both levels.
    if (const auto* hardBody = other.Get<InteractiveCollider>()) BreakAgainst(hardBody->m_MaterialLevel, collision);
}

void InteractiveCollider::BreakAgainst(MaterialLevel otherLevel, const Collision& collision) {
    // A softer object does no damage here, however fast it hits.
    if (otherLevel < m_MaterialLevel) return;
    m_VoxObject->OnVoxelCollision(collision, collisionScale, Kelmora::CollisionRange(collision));
}

}  // namespace Rubbleyard
