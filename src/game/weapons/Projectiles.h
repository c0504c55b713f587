#pragma once

#include "game/weapons/ProjectileBase.h"

namespace Rubbleyard {

class ProjectileStandard : public ProjectileBase {
public:
    void OnFixedUpdate() override { Step(); }
};

/// One pellet.
class ShortgunProjectile : public ProjectileBase {
public:
    void OnFixedUpdate() override { Step(); }
};

/// Takes a step every frame, so that its speed goes with the frame rate.
class SniperProjectile : public ProjectileBase {
public:
    void OnLateUpdate() override { Step(); }
};

/// Breaks masonry every time, and shows its own impact on all but flesh.
class PlasmaProjectile : public ProjectileBase {
public:
    /// What the player loses, whatever the gun's damage.
    static constexpr int PlayerDamage = 100;

    void OnFixedUpdate() override { Step(); }

private:
    void OnHit(const Vec3& point, const Vec3& direction, const Vec3& normal, Collider& collider) override;
    void CreatVfx(const Vec3& point) const { ImpactVfx.Instantiate({point, Quat::Identity}); }
};

}  // namespace Rubbleyard
