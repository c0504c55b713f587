#include "engine/storage/Preferences.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

namespace Rubbleyard {

Preferences::Preferences() : folder(Use<DataFolder>()) {
    folder.RemoveStaleTemporaries(FileName);
    if (!folder.Exists(FileName)) return;
    if (auto stored = Load()) {
        table = std::move(*stored);
        return;
    }
    Log::Warning("{} is damaged; it is set aside as {} and the defaults apply.", FileName, DamagedFileName);
    folder.Rename(FileName, DamagedFileName);
}

std::optional<PreferenceTable> Preferences::Load() const {
    try {
        const std::optional<std::string> text = folder.ReadText(FileName, MaxFileSize);
        return text ? ParsePreferences(*text) : std::nullopt;
    } catch (const std::exception&) {
        // Out of memory above all: a file that cannot be read now will not be read on the next launch either.
        return std::nullopt;
    }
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
    // A failed write keeps the changes pending, so that they are written once there is room again.
    if (changed && folder.Write(FileName, FormatPreferences(table))) changed = false;
}

}  // namespace Rubbleyard
