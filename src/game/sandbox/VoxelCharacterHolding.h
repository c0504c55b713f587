#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace Rubbleyard {

/// Keeps hidden copies of a template ready. They are never given back.
class VoxelCharacterHolding final : public Component {
public:
    /// How many copies to prepare.
    int preObject = 20;

    /// Starts preparing, one copy a frame.
    void Setup(Template<> copied);
    /// The newest prepared copy, shown; a fresh one when there is none.
    SceneObject& GetPreObject();

private:
    Routine Prepare();

    std::vector<Ref<SceneObject>> ready;
    Template<> source;
};

}  // namespace Rubbleyard
