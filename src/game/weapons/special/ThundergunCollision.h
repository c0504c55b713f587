#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/weapons/special/ThunderGun.h"

namespace Rubbleyard {

/// Beside a particle system of the thunder gun: hands each of its hits to the gun.
class ThundergunCollision final : public Component {
public:
    Ref<ParticleSystem> part;
    Ref<ThunderGun> gunController;

    void OnCreate() override { part->onCollision.Add(*this, &ThundergunCollision::OnParticleHits); }

private:
    void OnParticleHits(SceneObject& other, std::span<const ParticleCollisionEvent> collisionEvents) {
        for (const ParticleCollisionEvent& event : collisionEvents) {
            gunController->AddHitObject(other, event.point, part->GetTransform().Forward());
        }
    }
};

}  // namespace Rubbleyard
