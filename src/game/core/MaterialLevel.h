#pragma once

#include <cstddef>
#include <cstdint>

namespace Rubbleyard {

/// How tough a material is. An attack damages a target only when its level is at least the target's.
enum class MaterialLevel : std::int32_t { plant, human, tree, plaster, brick, metal, extrame, none };

inline constexpr std::size_t MaterialLevelCount = 8;

}  // namespace Rubbleyard
