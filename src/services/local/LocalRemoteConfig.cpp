/*
 * Plays remote configuration from a JSON file in two steps: a fetch reads the file into a waiting
 * set, and activation copies that set over the values that lookups use. Lookups keep giving the
 * earlier values until then. A failed fetch empties the waiting set but leaves the active one
 * alone.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Package.h"
#include "services/local/LocalSdks.h"
#include "services/local/ServiceConditions.h"

namespace Rubbleyard {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::optional<Values> ReadValues() {
    const DataFolder& dataFolder = Use<DataFolder>();
    // A file in the data folder replaces the packaged one as a whole; the two are not merged.
    const std::optional<std::string> text = dataFolder.Exists(RemoteConfigFile)
                                                ? dataFolder.ReadText(RemoteConfigFile)
                                                : Package().ReadText("Config/" + std::string(RemoteConfigFile));
    // With exceptions turned off, bad or empty text parses to a discarded value, which is no
    // object, so it ends in the warning below.
    const auto file = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!file.is_object()) {
        Log::Warning("{} holds no JSON object.", RemoteConfigFile);
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : file.items()) {
        // Strings are kept without quotes and other simple values as JSON text, so 3 becomes "3".
        // Arrays and nested objects are left out.
        if (value.is_primitive()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

/// Reading a file is cheap, so nothing is cached.
class LocalRemoteConfig final : public RemoteConfigSdk {
public:
    void Fetch(float /*cacheExpiry*/, Reply<bool> reply) override {
        status = FetchStatus::Pending;
        AnswerLater([this, reply] {
            fetched = Use<ServiceConditions>().fetchFailure ? std::nullopt : ReadValues();
            status = fetched ? FetchStatus::Success : FetchStatus::Failure;
            // The reply tells that the fetch has ended; its outcome is in the status, which is set
            // first.
            reply.Raise(true);
        });
    }

    FetchStatus LastFetchStatus() const override { return status; }

    void Activate(Reply<> reply) override {
        if (fetched) active = *fetched;
        AnswerSoon([reply] { reply.Raise(); });
    }

    std::string GetText(std::string_view key) const override {
        const auto entry = active.find(key);
        // An unknown key gives an empty text, which GetBool takes as false.
        return entry == active.end() ? std::string() : entry->second;
    }

    bool GetBool(std::string_view key) const override { return GetText(key) == "true"; }

private:
    FetchStatus status = FetchStatus::Pending;
    std::optional<Values> fetched;
    Values active;
};

}  // namespace

std::unique_ptr<RemoteConfigSdk> MakeLocalRemoteConfig() {
    return std::make_unique<LocalRemoteConfig>();
}

}  // namespace Rubbleyard
