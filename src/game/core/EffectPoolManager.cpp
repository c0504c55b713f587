/*
 * Borrows an impact effect from the pool of a material, turns it along the surface normal and
 * starts a task that returns it two seconds later.
 */
#include "game/core/EffectPoolManager.h"

#include "engine/scene/Random.h"
#include "game/core/SceneObjectParticleEmiter.h"

namespace Rubbleyard {

namespace {

constexpr float EffectLifetime = 2;

Routine ReleaseLater(Ref<EffectPoolManager::Pool> pool, Ref<SceneObjectParticleEmiter> effect) {
    co_await RealSeconds(EffectLifetime);
    // Either may have been destroyed during the wait.
    if (pool && effect) pool->Release(*effect);
}

}  // namespace

void EffectPoolManager::CreatImpactVfx(MaterialLevel mat, const Vec3& spawnPos, const Vec3& normal) {
    const auto level = static_cast<std::size_t>(mat == MaterialLevel::none ? MaterialLevel::brick : mat);
    // Checked before Get, so a refused call takes no copy out of a pool.
    if (IsNearZero(normal) || level >= gunImpacts.size()) return;
    auto* effect = gunImpacts[level]->Get<SceneObjectParticleEmiter>();
    if (!effect) return;
    effect->GetTransform().SetPose(spawnPos, Quat::LookAlong(normal));
    StartTask(ReleaseLater(gunImpacts[level], effect));
}

AudioClip EffectPoolManager::GetRandomSoundLevel(int inLevel) const {
    // A level outside the list, negative ones included, makes `at` throw.
    return Random().Pick(soundEffectLevels.at(inLevel).clips);
}

}  // namespace Rubbleyard
