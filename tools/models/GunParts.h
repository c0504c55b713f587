#pragma once

#include "kit/AssetList.h"

// Every gun has the middle of its grip at the origin, so that one hand fits them all, and whatever is not meant to be
// looked through stays below `SightLine`, the height of the eye in scope view.

namespace Rubbleyard {

inline constexpr float GunVoxel = 0.015f;
inline constexpr int SightLine = 13;
inline constexpr ModelDesc Gun{.icon = WeaponView};

/// A raked grip with a trigger and its guard, below a frame whose underside is at height 3.
Model Grip(const Color& side, const Color& frame);
/// A butt that deepens from the receiver at `front` back to its pad at `back`.
Model Stock(int front, int back, int top, const Brush& body);
/// An open frame around the sight line, on a foot that starts at height `base`.
Model FrameSight(int base, int z, const Color& color);

}  // namespace Rubbleyard
