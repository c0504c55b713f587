#pragma once

#include "engine/physics/Collider.h"
#include "game/core/MaterialLevel.h"

namespace Rubbleyard {

class ActiveBody;
class HealthManager;
class InteractiveCollider;

namespace Kelmora {
class VoxelCollider;
}

/// What one hit does. Every damage source hands its values to its target through one of these.
struct Attack {
    float destructionStrength = 0;
    /// How long the push lasts.
    float hitDuration = 0;
    float attackForce = 0;
    int damage = 0;
    MaterialLevel attackLevel = MaterialLevel::plant;
    /// How far around the hit voxels break; for an area attack, its radius.
    float range = 0;

    /// What is left of an area attack `distance` from its centre: all of it there, and nothing at the rim.
    Attack FadedOver(float distance) const;

    /// The direction is passed on as it is given.
    void Strike(ActiveBody& body, const Vec3& point, const Vec3& direction) const;
    void Strike(Kelmora::VoxelCollider& voxels, const Vec3& point, const Vec3& direction) const;
    void Strike(InteractiveCollider& object, const Vec3& point, const Vec3& direction) const;
    void Strike(HealthManager& player, const Vec3& point, const Vec3& direction) const;
};

/// Body parts always come first and voxel objects second; sources differ in the order of the other two.
enum class ReceiverOrder { InteractiveThenPlayer, PlayerThenInteractive };

/// Who takes a hit on a collider. At most one is set, and it takes the hit even if it is too tough to be harmed.
struct Receiver {
    ActiveBody* body = nullptr;
    Kelmora::VoxelCollider* voxels = nullptr;
    InteractiveCollider* interactive = nullptr;
    HealthManager* player = nullptr;

    static Receiver Of(const Collider& collider, ReceiverOrder order);

    /// The material of the impact effect: `none` for the player and for no receiver.
    MaterialLevel Material() const;
};

/// The die of every chance hit: 0 to 98.
int Roll();

}  // namespace Rubbleyard
