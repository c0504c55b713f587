/*
 * Gives senders and listeners one shared spelling for each event name, beside a small table of
 * material values.
 */
#pragma once

#include <array>
#include <string_view>

/// Keys of the event bus that no one class owns.
namespace Rubbleyard::ConstanceKeyword {

// The bus looks listeners up by this text, so two keys with equal text would share their listeners
// on a channel.
inline constexpr std::string_view OBJECT_SPAWNED = "OBJECT_SPAWNED";
inline constexpr std::string_view ATTACK_CLICK = "ATTACK_CLICK";
inline constexpr std::string_view SPAWN_OBJECT_SELECTED = "SPAWN_OBJECT_SELECTED";
inline constexpr std::string_view SPAWN_OBJECT_UPDATED = "SPAWN_OBJECT_UPDATED";
inline constexpr std::string_view OBJECT_TOUCH = "OBJECT_TOUCH";
inline constexpr std::string_view START_DRAG_OBJECT = "START_DRAG_OBJECT";
inline constexpr std::string_view SIGHT_CHANGED = "SIGHT_CHANGED";
inline constexpr std::string_view FORCE_UNSIGHT = "FORCE_UNSIGHT";

inline constexpr std::array<float, 6> MATERIAL_LEVEL{100, 200, 300, 400, 500, 600};

}  // namespace Rubbleyard::ConstanceKeyword
