/*
 * Passes analytics and attribution calls to the event file, with a channel name that tells the two
 * apart. Settings such as the session timeout and user properties become events of their own and
 * take the same path. The one delayed answer is the dependency check, which comes after the usual
 * reply time.
 */
#include "services/local/EventFile.h"
#include "services/local/LocalSdks.h"
#include "services/local/ServiceConditions.h"

namespace Rubbleyard {
namespace {

class LocalAnalytics final : public AnalyticsSdk {
public:
    void CheckDependencies(Reply<DependencyStatus> reply) override {
        AnswerLater([reply] {
            // Read when the answer falls due, so a change made during the wait still counts.
            const bool missing = Use<ServiceConditions>().dependenciesMissing;
            reply.Raise(missing ? DependencyStatus::Unavailable : DependencyStatus::Available);
        });
    }

    AnalyticsApp DefaultApp() const override { return {"local"}; }
    void SetSessionTimeout(float seconds) override { LogEvent("set_session_timeout", {{"seconds", seconds}}); }

    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        EventFile::Append("analytics", name, parameters);
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        // The property's name becomes the parameter's key: "level" with the value "7" is logged as
        // level = 7.
        LogEvent("set_user_property", {{std::string(name), std::string(value)}});
    }
};

class LocalAttribution final : public AttributionSdk {
public:
    void Start(const AttributionConfig& config) override {
        // Any environment other than production is written as "sandbox".
        const bool production = config.environment == AttributionEnvironment::Production;
        Append("start", {{"environment", production ? "production" : "sandbox"}});
    }

    void TrackEvent(const AttributionEvent& event) override {
        EventParameters parameters;
        // The order of the parameters is kept, and an event without any is written with an empty
        // list.
        for (const auto& [name, value] : event.callbackParameters) parameters.push_back({name, value});
        // The entry is filed under the event's token.
        Append(event.token, parameters);
    }

    void TrackAdRevenue(const AdRevenue& revenue) override {
        Append("ad_revenue", {{"source", revenue.source},
                              {"revenue", revenue.revenue},
                              {"currency", revenue.currency},
                              {"network", revenue.network},
                              {"ad_unit", revenue.adUnit},
                              {"placement", revenue.placement}});
    }

private:
    // All attribution entries pass through here, which keeps their channel name in one place.
    static void Append(std::string_view event, const EventParameters& parameters) {
        EventFile::Append("attribution", event, parameters);
    }
};

}  // namespace

std::unique_ptr<AnalyticsSdk> MakeLocalAnalytics() {
    return std::make_unique<LocalAnalytics>();
}

std::unique_ptr<AttributionSdk> MakeLocalAttribution() {
    return std::make_unique<LocalAttribution>();
}

}  // namespace Rubbleyard
