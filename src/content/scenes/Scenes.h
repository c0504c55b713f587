#pragma once

#include <vector>

#include "engine/scene/SceneLoader.h"
#include "game/shell/SceneIndex.h"

/// The build indices.
namespace Rubbleyard::Scenes {

inline constexpr int Splash = SceneIndex::Splash;
inline constexpr int Home = SceneIndex::Home;
inline constexpr int Town = 2;
inline constexpr int ProvingGround = 3;
inline constexpr int VoxelDemo = 4;
inline constexpr int BladeDemo = 5;

/// In the order of their indices.
std::vector<SceneDesc> All();

}  // namespace Rubbleyard::Scenes
