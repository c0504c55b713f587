#pragma once

#include "engine/render/ParticleSystem.h"

namespace Rubbleyard::Kelmora {

/// Goes off a while after it starts. It heeds no material level.
class Demo_Bomb final : public Component {
public:
    float radius = 3;
    /// The strength of the hit on voxels, and the impulse on a body one metre away.
    float force = 20;
    /// How far from the bomb fragments are knocked out.
    float overrideMax = 2;
    float triggerDelay = 2;
    Ref<ParticleSystem> particle;
    Event<> onExplode;

    void OnStart() override { StartRoutine(BurnFuse()); }

private:
    Routine BurnFuse();
    void Explode();
    void Blast(const Collider& collider);
};

}  // namespace Rubbleyard::Kelmora
