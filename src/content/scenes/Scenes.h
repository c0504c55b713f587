#pragma once

#include <vector>

#include "engine/scene/SceneLoader.h"

/// The build indices.
namespace Rubbleyard::Scenes {

inline constexpr int Splash = 0;
inline constexpr int Home = 1;
inline constexpr int Town = 2;
inline constexpr int ProvingGround = 3;
inline constexpr int VoxelDemo = 4;

/// In the order of their indices.
std::vector<SceneDesc> All();

}  // namespace Rubbleyard::Scenes
