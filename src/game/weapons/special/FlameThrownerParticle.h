#pragma once

#include "engine/render/ParticleSystem.h"

namespace Rubbleyard {

/// Beside a flame's particle system: sets alight the characters that it touches, and hurts the player.
class FlameThrownerParticle final : public Component {
public:
    /// For each particle that touches the player.
    int HealthDamage = 100;
    Ref<ParticleSystem> part;

    void OnCreate() override { part->onCollision.Add(*this, &FlameThrownerParticle::OnParticleHits); }

private:
    void OnParticleHits(SceneObject& other, std::span<const ParticleCollisionEvent> collisionEvents) const;
};

}  // namespace Rubbleyard
