#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventDispatcher.h"

namespace Rubbleyard {

/// The common payload of the event bus. A sender fills in what it has to say.
struct EventData {
    Ref<Transform> E_Transform;
    Ref<SceneObject> E_SceneObject;
    int E_Int = 0;
    Vec3 E_Vector3;
    Vec3 E_Vector3Rotation;
    std::string E_String;
    Sprite E_Sprite;
    bool E_Bool = false;
    std::vector<Ref<SceneObject>> E_ListGO;
};

/// The channel of the common payload.
using EventBus = EventDispatcher<EventData>;
/// The channel whose payload is any object.
using ObjectBus = EventDispatcher<Ref<Referent>>;

}  // namespace Rubbleyard
