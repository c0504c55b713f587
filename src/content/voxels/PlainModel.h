#pragma once

#include "content/voxels/ModelLibrary.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

class BoxCollider;

/// Shows a model that never breaks, such as a weapon or a wheel. Returns a new unscaled child of `parent`, named after
/// the model, whose origin is the model's pivot. The mesh is there at once, and all copies share it.
SceneObject& AddModel(SceneObject& parent, std::string_view model, const Vec3& position = {},
                      const Quat& rotation = {});

/// Gives an object whose origin is a model's pivot a box collider around that model.
BoxCollider& AddModelBox(SceneObject& object, std::string_view model);

}  // namespace Rubbleyard
