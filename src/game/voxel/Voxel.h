#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Rubbleyard::Kelmora {

/// One cell of a grid.
struct Voxel {
    Color color;
    /// An inactive cell is empty.
    bool active = false;

    Voxel() = default;
    /// A voxel is always opaque.
    Voxel(Color32 bytes, bool isActive) : color(bytes.ToColor().WithAlpha(1)), active(isActive) {}
    /// From channels that run to 255. Each is cut to a whole number, of which the low eight bits count.
    Voxel(const Vec4& channels, bool isActive)
        : Voxel(Color32{LowByte(channels.r), LowByte(channels.g), LowByte(channels.b)}, isActive) {}

    bool operator==(const Voxel&) const = default;

private:
    static std::uint8_t LowByte(float channel) { return static_cast<std::uint8_t>(static_cast<int>(channel)); }
};

}  // namespace Rubbleyard::Kelmora
