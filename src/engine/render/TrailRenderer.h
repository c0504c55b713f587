#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Rubbleyard {

/// An unlit ribbon that its object leaves behind as it moves. Hiding the object clears it.
class TrailRenderer : public Renderer {
public:
    /// Switching it off and on again leaves a gap.
    bool emitting = true;
    /// Seconds for which each point lasts.
    float lifetime = 1;
    /// Both by a point's age, from 0 when it is laid to 1 when it goes.
    Curve width = 0.1f;
    Gradient color = {{0, Color::White}, {1, Color::White.WithAlpha(0)}};
    /// How far the object moves before a point is laid.
    float pointSpacing = 0.2f;
    /// Lies level, as a skid mark does, rather than facing the camera.
    bool flat = false;
    Blend blend = Blend::Transparent;
    /// Fades towards its sides.
    bool soft = false;

    std::size_t PointCount() const { return points.size(); }
    void Clear();

    void OnLateUpdate() override;
    void OnDisable() override;
    void Submit(DrawList& list) const override;

private:
    struct Point {
        Vec3 position;
        double laidAt = 0;
        bool afterGap = false;
    };

    /// Oldest first. While the trail is open, the last one moves along with the object.
    std::vector<Point> points;
    bool open = false;
};

}  // namespace Rubbleyard
