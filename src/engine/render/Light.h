#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

enum class LightKind { Sun, Point };

/// Shines while it runs. The first sun shines along its object's forward axis and is seen in the sky; of the point
/// lights, the few that matter most to the picture are used.
class Light : public Component {
public:
    LightKind kind;
    Color color;
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 5;
    /// Only a sun does.
    bool castsShadows = true;

    /// A sun starts as warm daylight and a point light as white.
    explicit Light(LightKind lightKind = LightKind::Point)
        : kind(lightKind), color(kind == LightKind::Sun ? Color::Hex(0xfff1d6) : Color::White) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Rubbleyard
