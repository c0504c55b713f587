#pragma once

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Throws the debris around it outwards and up, once. It lasts a few steps, since fragments come loose just after a
/// hit.
class BlastWave final : public Component {
public:
    explicit BlastWave(float waveRadius) : radius(waveRadius) {}

    void OnCreate() override { StartRoutine(Spread()); }

private:
    Routine Spread();

    float radius;
};

}  // namespace Rubbleyard
