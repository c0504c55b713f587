#pragma once

#include "engine/render/Renderer.h"

namespace Rubbleyard {

/// A star of light at its object, of the same size on the screen from any distance. Disable it to switch it off.
class LensFlare : public Renderer {
public:
    Color color = Color::White;
    /// At 100 the star's rays span half the picture's height.
    float brightness = 50;

    void Submit(DrawList& list) const override;
};

}  // namespace Rubbleyard
