#include "engine/storage/PreferenceTable.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace Rubbleyard {
namespace {

using Json = nlohmann::json;

bool IsInt(const Json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

std::optional<PreferenceTable> ParsePreferences(std::string_view text) {
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    PreferenceTable table;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            table[key] = value.get<std::string>();
        } else if (IsInt(value)) {
            table[key] = value.get<int>();
        } else {
            return std::nullopt;
        }
    }
    return table;
}

std::string FormatPreferences(const PreferenceTable& table) {
    Json document = Json::object();
    for (const auto& [key, value] : table)
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace Rubbleyard
