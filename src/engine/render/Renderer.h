#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

class DrawList;

/// Base of every component that a camera can see. It is drawn while it runs, by the cameras that take its layer.
class Renderer : public Component {
public:
    /// Multiplies every colour of this one renderer, leaving shared materials alone.
    Color tint = Color::White;

    void OnEnable() override;
    void OnDisable() override;

    /// For the scene renderer: adds what is to be drawn.
    virtual void Submit(DrawList& list) const = 0;
};

}  // namespace Rubbleyard
