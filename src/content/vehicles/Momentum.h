#pragma once

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Carries a hard body on through scenery that is softer than itself. Scenery stands fast for the step in which it is
/// hit and breaks only afterwards, so without this a picket fence would stop a tank.
class Momentum final : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine PassThrough(Ref<Collider> scenery);
    void Ignore(Collider& scenery, bool ignore) const;
};

}  // namespace Rubbleyard
