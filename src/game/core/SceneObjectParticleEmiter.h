#pragma once

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Marks the root of a pooled impact effect.
class SceneObjectParticleEmiter : public Component {};

}  // namespace Rubbleyard
