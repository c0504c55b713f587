#pragma once

#include <string>
#include <string_view>

#include "engine/scene/System.h"
#include "engine/storage/PreferenceTable.h"

namespace Rubbleyard {

class DataFolder;

/// Named integers and strings that last from one run to the next, reached as `Use<Preferences>()`.
/// Changes reach the data folder by the end of their frame. A damaged file is set aside, and the table starts empty.
class Preferences final : public System {
public:
    static constexpr std::string_view FileName = "preferences.json";
    static constexpr std::string_view DamagedFileName = "preferences.damaged.json";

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
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, PreferenceValue value);

    DataFolder& folder;
    PreferenceTable table;
    bool changed = false;
};

}  // namespace Rubbleyard
