#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Rubbleyard {

/// One of 32 groups of scene objects, by which cameras, queries and the collision matrix choose.
using Layer = int;
inline constexpr int LayerCount = 32;

/// The layers that the engine knows; the game adds its own to this namespace.
namespace Layers {
inline constexpr Layer Default = 0;
/// Left out of the queries that name no mask.
inline constexpr Layer Unqueried = 2;
inline constexpr Layer UI = 5;
}  // namespace Layers

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= Bit(layer);
    }

    static constexpr LayerMask All() { return ~LayerMask(); }
    static constexpr LayerMask AllBut(LayerMask excluded) { return ~excluded; }

    /// The layer is taken modulo 32.
    constexpr bool Contains(Layer layer) const { return (bits & Bit(layer)) != 0; }
    constexpr std::uint32_t Bits() const { return bits; }

    constexpr LayerMask operator~() const { return FromBits(~bits); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << (static_cast<unsigned>(layer) % LayerCount); }
    static constexpr LayerMask FromBits(std::uint32_t value) {
        LayerMask mask;
        mask.bits = value;
        return mask;
    }

    std::uint32_t bits = 0;
};

/// The one label that a scene object carries.
struct Tag {
    std::string_view name;
    constexpr bool operator==(const Tag&) const = default;
};

/// The tags that the engine knows; the game adds its own to this namespace.
namespace Tags {
inline constexpr Tag Untagged{"Untagged"};
inline constexpr Tag MainCamera{"MainCamera"};
}  // namespace Tags

}  // namespace Rubbleyard
