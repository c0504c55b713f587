#pragma once

#include "game/weapons/GunController.h"
#include "game/weapons/ProjectileBase.h"

namespace Rubbleyard {

/// Base of the guns whose shots are projectiles.
class ProjectileGun : public GunController, public IBotPickup {
public:
    Template<ProjectileBase> projectile;

protected:
    ProjectileGun() = default;

    /// Along the muzzle, scattered in first person.
    Vec3 ShotDirection() const;
    void Launch(const Vec3& direction);
    /// One projectile with its animation, sound and flash.
    void FireOne();
};

class RifleController : public ProjectileGun {
public:
    void OnUpdate() override { RunCadence(IsArmorReady()); }

protected:
    void Shot() override;
};

class MachineGun : public RifleController {};

class PistolController : public RifleController {};

/// Spins its barrels while the trigger is held, loaded or not.
class MiniGun : public RifleController {
public:
    /// Turns about its own up axis.
    Ref<Transform> cannon;
    /// Radians a second.
    float rotateSpeed = 0;

    void OnUpdate() override;
};

/// Each shot is a handful of pellets.
class ShortgunController : public ProjectileGun {
public:
    /// The shell that the pump throws out after a shot.
    Ref<ParticleSystem> reloadPaticleCasing;

protected:
    void Shot() override;

private:
    void Reload();
};

/// A shot ends scope view. Its casing and kick come only when the bolt is worked.
class SniperController : public ProjectileGun {
public:
    void OnUpdate() override { RunCadence(IsArmorReady()); }

protected:
    void Shot() override;

private:
    void CreatCasing() { EjectAndKick(); }
};

}  // namespace Rubbleyard
