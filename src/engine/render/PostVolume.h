#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Makes bright things glow.
struct Bloom {
    bool active = true;
    /// The brightness from which a pixel glows; 1 is white.
    float threshold = 0.93f;
    float intensity = 0.7f;
};

/// The post effects of a whole scene. They show while the camera's `postProcessing` is on.
class PostVolume : public Component {
public:
    /// Unset, the volume has no say in bloom.
    std::optional<Bloom> bloom = Bloom();

    /// The bloom of the newest running volume that has one, if it is switched on.
    static std::optional<Bloom> ActiveBloom();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Rubbleyard
