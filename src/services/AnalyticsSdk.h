#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/System.h"
#include "services/Reply.h"

namespace Rubbleyard {

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};
using EventParameters = std::vector<EventParameter>;

enum class DependencyStatus { Available, Unavailable };

/// The game as the analytics service knows it.
struct AnalyticsApp {
    std::string name;
};

class AnalyticsSdk : public System {
public:
    virtual void CheckDependencies(Reply<DependencyStatus> reply) = 0;
    virtual AnalyticsApp DefaultApp() const = 0;
    /// How long a player may be away, in seconds, before the visit counts as a new one.
    virtual void SetSessionTimeout(float seconds) = 0;

    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace Rubbleyard
