#pragma once

#include <cstdint>
#include <string_view>

#include "services/AnalyticsSdk.h"

/// The file in the data folder that takes the place of the analytics and attribution servers.
namespace Rubbleyard::EventFile {

inline constexpr std::string_view Name = "events.jsonl";
/// A full file takes this name, in place of the one before it.
inline constexpr std::string_view PreviousName = "events.previous.jsonl";
inline constexpr std::uintmax_t LargestSize = 256 * 1024;

/// Adds one line of JSON.
void Append(std::string_view service, std::string_view event, const EventParameters& parameters);

}  // namespace Rubbleyard::EventFile
