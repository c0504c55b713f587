#pragma once

/// The build indices that the rules depend on.
namespace Rubbleyard::SceneIndex {

/// Hands off to the home menu on every visit.
inline constexpr int Splash = 0;
inline constexpr int Home = 1;

}  // namespace Rubbleyard::SceneIndex
