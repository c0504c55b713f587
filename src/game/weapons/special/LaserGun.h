#pragma once

#include "engine/physics/Physics.h"
#include "game/weapons/GunController.h"

namespace Rubbleyard {

class AudioSource;

/// Holds a beam while its trigger is held, and burns what the beam meets a few times a second.
class LaserGun : public GunController, public IBotPickup {
public:
    /// Shown while the beam is on.
    Ref<SceneObject> laserLine;
    /// Seconds between hits.
    float checkDuration = 0.1f;
    Ref<AudioSource> loop;
    LayerMask attackMask;
    float maxDistance = 0;

    /// Where the beam would end now, if it meets anything.
    std::optional<RayHit> CastBeam() const;

    void OnUpdate() override;
    /// Also when the gun is put away, so that the next press brings the beam and its sound back.
    void OnDisable() override { SwitchBeam(false); }

protected:
    virtual void OnHit(const Vec3& point, const Vec3& direction, const Vec3& normal, Collider& collider);

private:
    void SwitchBeam(bool on);
    void CheckHit();

    bool isAcive = false;
    float deltaCheck = 0;
};

}  // namespace Rubbleyard
