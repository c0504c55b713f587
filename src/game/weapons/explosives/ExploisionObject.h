#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "game/core/MaterialLevel.h"

namespace Rubbleyard {

/// The blast of anything that explodes. To go off in a chain it must sit on the object of a collider that has no other
/// receiver of hits.
class ExploisionObject : public Component {
public:
    float exloisionRange = 1;
    MaterialLevel attackLevel = MaterialLevel::plant;
    LayerMask attackLayerMask;
    /// Strength, force and damage are those at the centre, and fall to nothing at the rim.
    float destructionStrength = 0;
    float hitDuration = 0;
    float attackForce = 0;
    int damage = 0;
    AudioClip exploisionSound;
    /// The most colliders that the blast reaches.
    int maxRaycast = 10;
    /// It has to end itself.
    Template<> ExploisionEffect;

    /// Strikes what is in range and destroys this object. Only the first call does anything.
    virtual void DoExploision();
    /// Sets `subObject` off one physics step from now, if it still exists then.
    virtual void DoSubExploision(ExploisionObject& subObject);

    /// Sets this one off after `seconds`, shown or hidden, unless it is gone by then.
    void ExplodeAfter(float seconds);

private:
    void Strike(Collider& collider);

    bool exploded = false;
};

/// A rocket or shell: it goes off at whatever it first touches.
class ExploisionBullet final : public ExploisionObject {
public:
    void OnCollisionEnter(const Collision& /*collision*/) override { DoExploision(); }
    void OnTriggerEnter(Collider& /*other*/) override { DoExploision(); }
};

}  // namespace Rubbleyard
