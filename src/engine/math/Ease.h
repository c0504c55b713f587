#pragma once

#include "engine/math/Scalar.h"

namespace Rubbleyard {

enum class Ease { Linear, InQuad, OutQuad, InOutCubic, OutBack };

/// Reshapes progress `t`, clamped to 0..1. Every ease starts at 0 and ends at 1; `OutBack` overshoots on the way.
constexpr float Eased(Ease ease, float t) {
    t = Clamp01(t);
    const float left = 1 - t;
    constexpr float Overshoot = 1.7f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
        case Ease::OutBack: return 1 - left * left * (left - Overshoot * t);
    }
    return t;
}

}  // namespace Rubbleyard
