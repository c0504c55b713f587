#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"

namespace Rubbleyard {

/// Where a service sends its answer, written `{*this, &Caller::OnAnswer}`. The answer always comes later, on the main
/// thread, and is dropped when the caller is gone.
template <class... Args>
class Reply : public Event<Args...> {
public:
    template <class Owner, class Method>
    Reply(Owner& owner, Method method) {
        this->Add(owner, method);
    }
};

/// What went wrong, if anything did.
using ServiceError = std::optional<std::string>;

}  // namespace Rubbleyard
