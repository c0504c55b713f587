#pragma once

#include <nlohmann/json.hpp>

#include "game/ads/AdManager.h"
#include "play/PlayTest.h"
#include "services/local/EventFile.h"
#include "services/local/LocalSdks.h"
#include "services/local/ServiceConditions.h"

namespace Rubbleyard {

/// Plays with advertisements on.
class Ads : public PlayTest {
protected:
    /// For a player who has answered the consent form before.
    void StartWithAds(RunDesc desc) {
        desc.ads = true;
        desc.preferences[std::string(ConsentKey)] = 1;
        Start(std::move(desc));
    }

    static ServiceConditions& Conditions() { return Use<ServiceConditions>(); }
    static AdManager& Manager() { return *AdManager::Instance(); }

    /// The parameters of each line of the events file that tells of this event.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::istringstream file(DataFiles().ReadText(EventFile::Name).value_or(""));
        for (std::string line; std::getline(file, line);) {
            const auto record = nlohmann::json::parse(line);
            if (record.at("event") == name) found.push_back(record.at("parameters"));
        }
        return found;
    }
};

}  // namespace Rubbleyard
