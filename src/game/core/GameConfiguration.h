#pragma once

#include <string_view>

namespace Rubbleyard {

/// The game's data asset among the resources.
struct GameConfiguration {
    static constexpr std::string_view ResourceName = "Configuration";

    float voxelFragmentObjectLifeTime = 5;
};

}  // namespace Rubbleyard
