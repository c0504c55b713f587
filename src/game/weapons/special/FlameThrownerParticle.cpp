/*
 * Applies the touch of flame particles: a ragdoll's limb sets its character on fire, and the
 * player loses health.
 */
#include "game/weapons/special/FlameThrownerParticle.h"

#include "engine/ragdoll/RagdollLimb.h"
#include "game/characters/RagdollDrag.h"
#include "game/player/HealthManager.h"

namespace Rubbleyard {

void FlameThrownerParticle::OnParticleHits(SceneObject& other,
                                           std::span<const ParticleCollisionEvent> collisionEvents) const {
    if (const auto* limb = other.Get<RagdollLimb>()) {
        // A limb's owner may report to some other kind of receiver, which the cast leaves alone.
        if (auto* character = dynamic_cast<RagdollDrag*>(limb->owner->receiver.Get())) character->ActiveFire();
    }
    if (auto* player = other.Get<HealthManager>()) {
        // Damage counts per contact, so three events in one call cost three times `HealthDamage`,
        // and an empty span costs nothing.
        for (std::size_t i = 0; i < collisionEvents.size(); ++i) player->TakeDamage(HealthDamage);
    }
}

}  // namespace Rubbleyard
