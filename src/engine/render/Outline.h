#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

enum class OutlineMode { VisibleParts, AllParts };

/// Draws a line round the mesh of the `MeshRenderer` beside it.
class Outline : public Component {
public:
    OutlineMode mode = OutlineMode::VisibleParts;
    Color color = Color::White;
    /// In thousandths of the picture's height, near the camera; it thins out with distance.
    float width = 2;
};

}  // namespace Rubbleyard
