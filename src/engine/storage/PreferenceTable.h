#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Rubbleyard {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceTable = std::map<std::string, PreferenceValue, std::less<>>;

/// Whether `text` is one JSON value, with no NUL byte, whose arrays and objects nest at most `depthLimit` deep. It
/// costs no more memory than the text, so run it before building a document from text that anyone could have written.
bool IsShallowJson(std::string_view text, int depthLimit);

/// Reads the stored form, a JSON object of 32-bit integers and strings. Anything else gives nothing.
std::optional<PreferenceTable> ParsePreferences(std::string_view text);
std::string FormatPreferences(const PreferenceTable& table);

}  // namespace Rubbleyard
