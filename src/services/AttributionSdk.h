/*
 * Describes what the game hands to an attribution service: a configuration at the start, then
 * events and advertising income. The structs are plain data, and an SDK implements the abstract
 * class.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

enum class AttributionEnvironment { Sandbox, Production };

/// An empty text leaves the choice to the SDK.
struct AttributionConfig {
    std::string appToken;
    // Production has to be chosen explicitly; a config left alone stays on Sandbox.
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    LogLevel logLevel = LogLevel::Warning;
    bool sendInBackground = false;
    bool bufferEvents = false;
    bool openDeferredDeepLinks = false;
    std::string defaultTracker;
    std::string urlStrategy;
    std::string appSecret;
    float startDelay = 0;
    bool needsCostData = false;
    bool trackPreinstall = false;
    std::string preinstallFilePath;
    bool readAdServicesInfo = false;
    bool readAdvertisingId = false;
    bool coppaCompliant = false;
    bool kidsApp = false;
    bool linkMe = false;
};

struct AttributionEvent {
    std::string token;
    // Pairs in a vector keep their order, and nothing here stops a name from occurring twice.
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AdRevenue {
    std::string source;
    // Goes with the currency below, which starts out empty, so set both.
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

// None of these calls returns or replies anything, so a caller cannot learn from them that a
// report failed.
class AttributionSdk : public System {
public:
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace Rubbleyard
