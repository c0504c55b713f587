#pragma once

#include "game/weapons/explosives/ExplosiveController.h"

namespace Rubbleyard {

class DrawTrajectory;

/// What the grenade and the C4 share. The player aims while the attack is held and throws on letting go; a character
/// throws at the trigger event of its attack clip.
class ThrownExplosive : public ExplosiveController {
public:
    Ref<DrawTrajectory> currentTrajectory;
    /// Acts along its forward axis for one physics step.
    float throwForce = 200;
    /// The preview shows.
    bool ariming = false;

    void SetAttack() override;
    void SetUnAttack() override;
    void TpsAttackTrigger() override { Throw(); }
    void ApplyFps() override;
    void AppyTps() override;
    /// Sends it flying, but does not arm it.
    void Release() override;

    /// Late, so that the preview starts where the hand ends up.
    void OnLateUpdate() override;

protected:
    /// Starts the fuse or the countdown.
    virtual void Arm() = 0;

private:
    void Throw();
    Vec3 ThrowForce() const { return GetTransform().Forward() * throwForce; }
};

}  // namespace Rubbleyard
