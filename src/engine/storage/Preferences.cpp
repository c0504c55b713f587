#include "engine/storage/Preferences.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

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

Preferences::Preferences() : folder(Use<DataFolder>()) {
    if (!folder.Exists(FileName)) return;
    if (auto stored = ParsePreferences(folder.ReadText(FileName).value_or(""))) {
        table = std::move(*stored);
        return;
    }
    Log::Warning("{} is damaged; it is set aside as {} and the defaults apply.", FileName, DamagedFileName);
    folder.Rename(FileName, DamagedFileName);
}

Preferences::~Preferences() {
    Save();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = table.find(key);
    const T* value = entry == table.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto [entry, isNew] = table.try_emplace(std::string(key));
    changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::Remove(std::string_view key) {
    changed |= table.erase(std::string(key)) > 0;
}

void Preferences::Save() {
    if (std::exchange(changed, false)) folder.Write(FileName, FormatPreferences(table));
}

}  // namespace Rubbleyard
