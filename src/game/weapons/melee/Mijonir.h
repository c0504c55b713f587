#pragma once

#include "game/weapons/melee/MeleeWeaponeController.h"

namespace Rubbleyard {

/// The storm hammer. When a character's swing or a drag ends, lightning strikes all around it.
class Mijonir final : public MeleeWeaponeController, public IBotPickup {
public:
    static constexpr float StormRadius = 5;

    /// Shown while a hand holds the hammer.
    Ref<SceneObject> lightingCloud;
    AudioClip stormExploisionClip;
    /// It has to end itself.
    Template<> stormEffect;

    void TpsAttackEnd() override;
    void ApplyFps() override;
    void Holding() override;
    void Release() override;

    void OnUpdate() override { KeepSwinging(); }

private:
    void StormHit(const Collider& collider, const Vec3& center) const;
};

}  // namespace Rubbleyard
