#pragma once

#include "engine/math/Bounds.h"

namespace Rubbleyard {

/// Who is to walk on a navigation mesh, and how finely it is made.
struct NavigationBakeDesc {
    /// Nothing outside it is walked on. The time that a bake takes grows with the area that it shares with the scene.
    Bounds volume{Vec3(-100), Vec3(100)};
    float walkerRadius = 0.3f;
    float walkerHeight = 1.8f;
    float highestStep = 0.4f;
    float steepestSlope = 45;
    float cellSize = 0.15f;
    float cellHeight = 0.025f;
};

}  // namespace Rubbleyard
