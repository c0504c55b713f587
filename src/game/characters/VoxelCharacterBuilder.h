#pragma once

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Outlines every mesh of a character, once its parts have made theirs.
class VoxelCharacterBuilder : public Component {
public:
    void OnStart() override { StartRoutine(AddOutlines()); }

private:
    Routine AddOutlines();
};

}  // namespace Rubbleyard
