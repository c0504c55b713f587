#pragma once

#include "game/characters/ActiveBody.h"

namespace Rubbleyard {

class Collider;
class RagdollDrag;
namespace Kelmora {
class VoxelObject;
}

/// One body part of a character, beside its voxel object. It has a health of its own, which also sinks as it loses
/// voxels.
class VoxelCharacterPath : public ActiveBody {
public:
    /// The character dies with this part.
    bool requireForAlive = false;
    /// Any hit or loss of voxels kills the part.
    bool oneHitShot = false;
    Ref<Kelmora::VoxelObject> voxelObject;
    Ref<Transform> pathBoneInAnimator;
    Ref<RagdollDrag> ragdollController;

    int currentHealth() const { return m_currentHealth; }
    /// Stores no less than 0.
    void SetCurrentHealth(int health) { m_currentHealth = std::max(health, 0); }
    int MaxHealth() const { return maxHealth; }

    /// Every attack level does damage.
    void TakeDamageToBody(const Vec3& hitPosition, const Vec3& indirection, float destructionStrength,
                          float attackDuration, float attackForce, int damage, MaterialLevel attackLevel,
                          float attackRadius) override;
    void AddForceToBody(const Vec3& indirection, float attackForce, float attackDuration) override;

    /// Burns a hole into the part every few seconds, until it is dead.
    void AutoDestruction();
    void DeadThisPath();
    /// `percentage` is the share of the part's first voxels that is left. It scales the health that the part has now.
    void OnDesctructionPercentange(const Vec3& pos, float strength, float percentage);

    void OnStart() override;
    void OnUpdate() override;

private:
    void Wound(int remainingHealth);
    void BurnHole();

    int m_currentHealth = 0;
    bool isAutoDestruction = false;
    float deltaAutoDestructionTime = 0;
    float AutoDestructionDuration = 0;
    Ref<Collider> cols;
    int maxHealth = 0;
    bool hasDrip = false;
};

}  // namespace Rubbleyard
