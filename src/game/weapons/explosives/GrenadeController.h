#pragma once

#include "engine/base/Log.h"
#include "game/weapons/explosives/ThrownExplosive.h"

namespace Rubbleyard {

class GrenadeController : public ThrownExplosive {
public:
    /// The length of the fuse, in seconds.
    float exploisionDelay = 2;

    /// Lights the fuse.
    virtual void DoExplosive() {
        Log::Info("DoExplosive..");
        IsAvaiable = false;
        exploisionController->ExplodeAfter(exploisionDelay);
    }

    void Active() override { exploisionController->DoExploision(); }

protected:
    void Arm() override { DoExplosive(); }
};

}  // namespace Rubbleyard
