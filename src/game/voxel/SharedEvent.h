#pragma once

#include <memory>
#include <utility>

#include "engine/base/Event.h"

namespace Rubbleyard::Kelmora {

/// An `Event` whose copies have the same listeners. Assigning `{}` leaves those to the other copies and starts afresh.
template <class... Args>
class SharedEvent {
public:
    template <class Owner, class Listener>
    void Add(Owner& owner, Listener&& listener) {
        event->Add(owner, std::forward<Listener>(listener));
    }
    void Remove(const Referent& owner, MethodId method) { event->Remove(owner, method); }
    void Raise(Args... args) const { event->Raise(args...); }

private:
    std::shared_ptr<Event<Args...>> event = std::make_shared<Event<Args...>>();
};

}  // namespace Rubbleyard::Kelmora
