/*
 * Letters are computed from their distance to `A`; the named keys come from a table, and anything
 * else gives an empty string.
 */
#include "engine/input/Key.h"

#include <array>

namespace Rubbleyard {

std::string KeyName(Key key) {
    // Follows the order of the enumerators from `Space` to `Right`, because the lookup is by
    // distance from `Space`.
    constexpr std::array Named{"Space", "Shift", "Ctrl", "Tab", "Enter", "Esc", "↑", "↓", "←", "→"};
    const auto stepsFrom = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
    if (key >= Key::A && key <= Key::Z) return {static_cast<char>('A' + stepsFrom(Key::A))};
    return key >= Key::Space && key < Key::Count ? Named[stepsFrom(Key::Space)] : "";
}

}  // namespace Rubbleyard
