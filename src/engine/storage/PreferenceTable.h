#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Rubbleyard {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceTable = std::map<std::string, PreferenceValue, std::less<>>;

/// Reads the stored form, a JSON object of 32-bit integers and strings. Anything else gives nothing.
std::optional<PreferenceTable> ParsePreferences(std::string_view text);
std::string FormatPreferences(const PreferenceTable& table);

}  // namespace Rubbleyard
