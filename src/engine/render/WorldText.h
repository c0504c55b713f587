#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace Rubbleyard {

/// One unlit line of bold ASCII text, centred on its object, for someone who looks along the object's forward axis.
class WorldText : public Renderer {
public:
    std::string text;
    /// The height of the em, in the object's units.
    float fontSize = 0.1f;
    Color color = Color::White;

    void Submit(DrawList& list) const override;
};

}  // namespace Rubbleyard
