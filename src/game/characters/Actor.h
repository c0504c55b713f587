#pragma once

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Anything that an AI may pick as its target.
class Actor : public Component {
public:
    int TeamIndex = 0;

    virtual bool isAlive() const { return true; }
};

}  // namespace Rubbleyard
