#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/System.h"
#include "engine/storage/PreferenceTable.h"

namespace Rubbleyard {

class DataFolder;

/// Named integers and strings that last from one run to the next, reached as `Use<Preferences>()`.
/// Changes reach the data folder by the end of their frame, or by the first frame after that whose write succeeds.
/// A file that cannot be read, is damaged or is too large is set aside, and the table starts empty.
class Preferences final : public System {
public:
    static constexpr std::string_view FileName = "preferences.json";
    static constexpr std::string_view DamagedFileName = "preferences.damaged.json";
    /// A real file holds a few kilobytes.
    static constexpr std::uintmax_t MaxFileSize = 1 << 20;

    Preferences();
    ~Preferences() override;

    bool Has(std::string_view key) const { return table.contains(key); }
    /// `fallback` when the key is missing or holds the other kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Remove(std::string_view key);

    /// Writes any changes now.
    void Save();

    void Draw() override { Save(); }

private:
    std::optional<PreferenceTable> Load() const;
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, PreferenceValue value);

    DataFolder& folder;
    PreferenceTable table;
    bool changed = false;
};

}  // namespace Rubbleyard
