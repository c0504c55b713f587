/*
 * Passes weapon hits and collisions on to the voxel object behind a collider. Once that object is
 * gone, `On` returns null and both handlers do nothing.
 */
#include "game/voxel/VoxelCollider.h"

#include "engine/physics/Collision.h"
#include "game/core/GameManager.h"
#include "game/weapons/InteractiveCollider.h"

namespace Rubbleyard::Kelmora {

VoxelCollider* VoxelCollider::On(const SceneObject& object) {
    auto* entry = object.Get<VoxelCollider>();
    return entry && entry->m_VoxObject ? entry : nullptr;
}

void VoxelCollider::AttackToVoxelCollider(const Vec3& direction, const Vec3& point, float /*force*/,
                                          float destructionStrength, MaterialLevel attackLevel, float range,
                                          FragmentCallback onDestructionFragments) {
    // An attack of the object's own level still counts. A refused one returns before the callback
    // is passed on, so the callback never runs.
    if (!m_VoxObject || m_VoxObject->objectLevel > attackLevel) return;
    m_VoxObject->AddDestructionWithFragment(destructionStrength, point, -direction, range,
                                            std::move(onDestructionFragments));
}

void VoxelCollider::OnCollisionEnter(const Collision& collision) {
    if (!m_VoxObject || !collision.otherCollider.Object().Root().Get<InteractiveCollider>()) return;
    m_VoxObject->OnVoxelCollision(collision, collisionScale, CollisionRange(collision));
}

// The range grows in proportion to the speed: 6 at a `relativeScale` of 0.5 gives 3.
float CollisionRange(const Collision& collision) {
    return Length(collision.relativeVelocity) * GameManager::Instance()->relativeScale;
}

}  // namespace Rubbleyard::Kelmora
