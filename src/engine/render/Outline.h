#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Draws a line round the visible parts of the mesh of the `MeshRenderer` beside it.
class Outline : public Component {
public:
    Color color = Color::White;
    /// In thousandths of the picture's height, near the camera; it thins out with distance.
    float width = 2;
};

}  // namespace Rubbleyard
