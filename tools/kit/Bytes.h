#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Rubbleyard {

/// The content of a file.
using Bytes = std::vector<std::uint8_t>;

inline Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace Rubbleyard
