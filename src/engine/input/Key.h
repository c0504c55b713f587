#pragma once

#include <bitset>
#include <string>

namespace Rubbleyard {

/// The keys that can hold an on-screen control, by their place on the keyboard.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Shift, Control, Tab, Enter, Escape, Up, Down, Left, Right,
    Count
};
// clang-format on

/// What is printed on the key.
std::string KeyName(Key key);

class KeySet {
public:
    bool Contains(Key key) const { return keys[static_cast<std::size_t>(key)]; }
    void Set(Key key, bool held) { keys[static_cast<std::size_t>(key)] = held && key != Key::None; }

private:
    std::bitset<static_cast<std::size_t>(Key::Count)> keys;
};

}  // namespace Rubbleyard
