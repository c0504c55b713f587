#pragma once

#include <string_view>

/// The advertisements' keys on the event bus. Each is sent with an empty `EventData`.
namespace Rubbleyard::Constant {

inline constexpr std::string_view AOA_LOADED = "AOA_LOADED";
inline constexpr std::string_view AOA_CLOSED = "AOA_CLOSED";
inline constexpr std::string_view AOA_OPEN = "AOA_OPEN";
inline constexpr std::string_view INTER_LOADED = "INTER_LOADED";
inline constexpr std::string_view INTER_CLOSED = "INTER_CLOSED";
inline constexpr std::string_view INTER_OPEN = "INTER_OPEN";
inline constexpr std::string_view BANNER_LOADED = "BANNER_LOADED";
inline constexpr std::string_view BANNER_DISPLAYED = "BANNER_DISPLAYED";
inline constexpr std::string_view REWARD_LOADED = "REWARD_LOADED";
inline constexpr std::string_view REWARD_CLOSED = "REWARD_CLOSED";
inline constexpr std::string_view REWARD_OPEN = "REWARD_OPEN";

}  // namespace Rubbleyard::Constant
