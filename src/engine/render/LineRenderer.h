#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Rubbleyard {

/// An unlit ribbon through a list of points that always faces the camera.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    /// Otherwise the points are in the object's own space.
    bool worldSpace = true;
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor = Color::White;
    Color endColor = Color::White;
    Blend blend = Blend::Transparent;
    /// Fades towards its sides, as a beam of light does.
    bool soft = false;

    void Submit(DrawList& list) const override;
};

}  // namespace Rubbleyard
