/*
 * Turns hits and voxel loss into lost health for one body part, and tells the ragdoll when a vital
 * part dies. Direct hits and the voxel object's destruction event both end in Wound, so a single
 * hit can cost health twice, by its damage and by the share of voxels left. Burning has no damage
 * of its own: it only destroys voxels and relies on that event.
 */
#include "game/characters/VoxelCharacterPath.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/characters/RagdollDrag.h"
#include "game/core/EffectPoolManager.h"
#include "game/core/Setting.h"
#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {
namespace {

constexpr int ShortestBurnPause = 5;
constexpr int LongestBurnPause = 10;
constexpr float BurnStrength = 0.5f;
constexpr float BurnRange = 1;

}  // namespace

void VoxelCharacterPath::OnStart() {
    // Whatever health was set before the start counts as full.
    maxHealth = m_currentHealth;
    voxelObject->onDestructionPercentage.Add(*this, &VoxelCharacterPath::OnDesctructionPercentange);
}

void VoxelCharacterPath::TakeDamageToBody(const Vec3& hitPosition, const Vec3& indirection, float destructionStrength,
                                          float attackDuration, float attackForce, int damage,
                                          MaterialLevel /*attackLevel*/, float attackRadius) {
    voxelObject->AddDestruction(destructionStrength, hitPosition, -indirection, attackRadius);
    AddForceToBody(indirection, attackForce, attackDuration);
    // Health is read after the voxels are hit. If the destruction event has run by then, 100 with
    // half the voxels left is already 50, and a damage of 30 leaves 20.
    Wound(m_currentHealth - damage);
}

void VoxelCharacterPath::AddForceToBody(const Vec3& indirection, float attackForce, float attackDuration) {
    ragdollController->HitToBody(*pathBoneInAnimator, indirection, attackForce, attackDuration);
}

void VoxelCharacterPath::OnDesctructionPercentange(const Vec3& pos, float /*strength*/, float percentage) {
    // Successive losses compound: 100 at a share of 0.5 gives 50, and a later event at 0.25 gives
    // 12, as the cast drops the fraction.
    Wound(static_cast<int>(static_cast<float>(m_currentHealth) * percentage));

    EffectPoolManager& effects = *EffectPoolManager::Instance();
    effects.CreatImpactVfx(MaterialLevel::human, pos, Random().OnUnitSphere());
    if (requireForAlive && !hasDrip && Setting::Instance()->currentSetting.bloodOn) {
        hasDrip = true;
        effects.bodyBloodDriping.Instantiate({.position = GetTransform().PointToLocal(pos), .parent = &Object()});
    }
}

void VoxelCharacterPath::Wound(int remainingHealth) {
    SetCurrentHealth(oneHitShot ? 0 : remainingHealth);
    // Wounding a part that is already at 0 passes through here again and repeats the death call.
    if (m_currentHealth == 0) DeadThisPath();
}

void VoxelCharacterPath::DeadThisPath() {
    isAutoDestruction = false;
    if (requireForAlive) ragdollController->CharatcerDeath();
}

void VoxelCharacterPath::AutoDestruction() {
    AutoDestructionDuration = Random().Real(ShortestBurnPause, LongestBurnPause);
    isAutoDestruction = true;
    // Without a collider the timer still runs, but no hole is burnt.
    cols = voxelObject->Object().GetInTree<Collider>();
}

void VoxelCharacterPath::OnUpdate() {
    if (!isAutoDestruction) return;
    deltaAutoDestructionTime += Time::Delta();
    if (deltaAutoDestructionTime <= AutoDestructionDuration) return;
    deltaAutoDestructionTime = 0;
    AutoDestructionDuration = static_cast<float>(Random().Int(ShortestBurnPause, LongestBurnPause - 1));
    if (cols) BurnHole();
}

void VoxelCharacterPath::BurnHole() {
    // The random point lies within one unit of the part and is pulled to the collider, so that the
    // hole meets the body and not the air.
    const Vec3 point = cols->ClosestPoint(GetTransform().Position() + Random().InsideUnitSphere());
    voxelObject->AddDestruction(BurnStrength, point, {}, BurnRange);
}

}  // namespace Rubbleyard
