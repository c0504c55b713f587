#pragma once

#include <string_view>

#include "engine/scene/System.h"
#include "services/Reply.h"

namespace Rubbleyard {

enum class FetchStatus { Success, Failure, Pending };

/// Values that can be changed without a new release of the game.
class RemoteConfigSdk : public System {
public:
    /// Values fetched less than `cacheExpiry` seconds ago may be reused. The reply says whether the fetch has finished.
    virtual void Fetch(float cacheExpiry, Reply<bool> reply) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    /// Makes the fetched values the ones that are read.
    virtual void Activate(Reply<> reply) = 0;

    /// Empty, or false, for a key that has no value.
    virtual std::string GetText(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
};

}  // namespace Rubbleyard
