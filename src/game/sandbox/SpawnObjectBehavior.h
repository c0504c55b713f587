#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/EventDispatcher.h"

namespace Rubbleyard {

/// Marks what a finger may grab. It sits on the root, beside the rigid body, or on a collider.
class SpawnObjectBehavior : public Component {
public:
    /// A drag begins.
    virtual void OnSelected() {}
    /// The finger lets go.
    virtual void OnUnSlected() {}
};

/// The channel of the event bus whose payload is something grabbable.
using SpawnedObjectBus = EventDispatcher<Ref<SpawnObjectBehavior>>;

}  // namespace Rubbleyard
