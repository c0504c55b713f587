/*
 * Carries a hit from its source to its target. A source asks Receiver::Of who owns the struck
 * collider, then calls the Strike overload for the pointer that is set, which unpacks the values
 * into that target's own damage call. An area source can weaken a copy with FadedOver first.
 */
#include "game/weapons/Attack.h"

#include "engine/scene/Random.h"
#include "game/characters/ActiveBody.h"
#include "game/player/HealthManager.h"
#include "game/voxel/VoxelCollider.h"
#include "game/voxel/VoxelObject.h"
#include "game/weapons/InteractiveCollider.h"

namespace Rubbleyard {

Attack Attack::FadedOver(float distance) const {
    // For a range of 4 and a distance of 1 the share is 0.75, so a damage of 10 becomes 7, the
    // fraction being cut off. Duration and level do not fade.
    const float share = 1 - InverseLerp(0, range, distance);
    Attack faded = *this;
    faded.destructionStrength *= share;
    faded.attackForce *= share;
    faded.damage = static_cast<int>(static_cast<float>(damage) * share);
    faded.range *= share;
    return faded;
}

void Attack::Strike(ActiveBody& body, const Vec3& point, const Vec3& direction) const {
    body.TakeDamageToBody(point, direction, destructionStrength, hitDuration, attackForce, damage, attackLevel, range);
}

void Attack::Strike(Kelmora::VoxelCollider& voxels, const Vec3& point, const Vec3& direction) const {
    // This target takes the direction before the point; both are Vec3, so a swap would still
    // compile.
    voxels.AttackToVoxelCollider(direction, point, attackForce, destructionStrength, attackLevel, range);
}

void Attack::Strike(InteractiveCollider& object, const Vec3& point, const Vec3& direction) const {
    object.TakeForceToCollider(direction, point, attackForce, destructionStrength, attackLevel, range);
}

void Attack::Strike(HealthManager& player, const Vec3& point, const Vec3& direction) const {
    player.TakeDamage(damage, point, direction);
}

Receiver Receiver::Of(const Collider& collider, ReceiverOrder order) {
    const SceneObject* parent = collider.Object().Parent();
    // A body is sought on the parent, not on the collider's own object.
    if (auto* body = parent ? parent->Get<ActiveBody>() : nullptr) return {.body = body};
    if (auto* voxels = Kelmora::VoxelCollider::On(collider.Object())) return {.voxels = voxels};
    auto* interactive = collider.Get<InteractiveCollider>();
    auto* player = collider.Get<HealthManager>();
    // The order matters only when both components are present. With neither, the last return
    // leaves every pointer null.
    if (interactive && (!player || order == ReceiverOrder::InteractiveThenPlayer)) return {.interactive = interactive};
    return {.player = player};
}

MaterialLevel Receiver::Material() const {
    if (body) return MaterialLevel::human;
    if (voxels) return voxels->m_VoxObject->objectLevel;
    return interactive ? interactive->m_MaterialLevel : MaterialLevel::none;
}

int Roll() {
    constexpr int Highest = 98;
    return Random().Int(0, Highest);
}

}  // namespace Rubbleyard
