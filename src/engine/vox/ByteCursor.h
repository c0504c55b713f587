#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/vox/VoxFile.h"

namespace Rubbleyard {

/// Reads the fields of a `.vox` file front to back. Whatever would pass the end throws `VoxError`.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    bool AtEnd() const { return rest.empty(); }

    std::span<const std::uint8_t> Bytes(std::size_t count) {
        if (count > rest.size()) throw VoxError("the data ends too early");
        const auto taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    std::string_view Text(std::size_t length) { return {reinterpret_cast<const char*>(Bytes(length).data()), length}; }

    /// Four bytes, the least significant first.
    std::int32_t Int() {
        const auto bytes = Bytes(4);
        return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
    }

    /// How many items follow, each of which takes at least `itemSize` bytes.
    std::size_t Count(std::size_t itemSize = 1) {
        const std::size_t count = static_cast<std::uint32_t>(Int());
        if (count > rest.size() / itemSize) throw VoxError("a count reaches beyond the end of the data");
        return count;
    }

    /// Passes over a list of named attributes.
    void SkipDictionary() {
        for (std::size_t texts = 2 * Count(); texts > 0; --texts) Bytes(Count());
    }

private:
    std::span<const std::uint8_t> rest;
};

}  // namespace Rubbleyard
