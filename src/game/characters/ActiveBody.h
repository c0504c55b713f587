#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/MaterialLevel.h"

namespace Rubbleyard {

/// A body part that can be hit. Damage sources look for it on the parent of the collider that they struck.
class ActiveBody : public Component {
public:
    virtual void TakeDamageToBody(const Vec3& /*hitPosition*/, const Vec3& /*indirection*/,
                                  float /*destructionStrength*/, float /*attackDuration*/, float /*attackForce*/,
                                  int /*damage*/, MaterialLevel /*attackLevel*/, float /*attackRadius*/) {}

    /// A push without damage.
    virtual void AddForceToBody(const Vec3& /*indirection*/, float /*attackForce*/, float /*attackDuration*/) {}

protected:
    ActiveBody() = default;
};

}  // namespace Rubbleyard
