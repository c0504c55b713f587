#pragma once

#include "engine/scene/System.h"
#include "services/Reply.h"

namespace Rubbleyard {

/// Asks for, and remembers, the player's consent to personalised advertisements.
class ConsentSdk : public System {
public:
    /// Finds out whether consent has to be asked for.
    virtual void RequestUpdate(Reply<const ServiceError&> reply) = 0;
    /// Replies once the form is answered, or has turned out not to be needed.
    virtual void ShowFormIfRequired(Reply<const ServiceError&> reply) = 0;
};

}  // namespace Rubbleyard
