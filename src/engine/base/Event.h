#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/MethodId.h"
#include "engine/base/Ref.h"

namespace Rubbleyard {

/// An ordered list of listeners. Each has an owner and is dropped when that is gone, so it may capture the owner.
template <class... Args>
class Event {
public:
    /// Adds a member function of `owner`, which takes the event's arguments or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method) {
        Append({owner.GetHandle(), method, [&owner, method]([[maybe_unused]] Args... args) {
                    if constexpr (std::is_invocable_v<Method, Owner&, Args...>) {
                        (owner.*method)(args...);
                    } else {
                        (owner.*method)();
                    }
                }});
    }

    void Add(const Referent& owner, std::function<void(Args...)> call) {
        Append({owner.GetHandle(), {}, std::move(call)});
    }

    /// Removes the last listener that is this member function of `owner`, if there is one.
    void Remove(const Referent& owner, MethodId method) {
        List list = Living();
        const auto last = std::find_if(list.rbegin(), list.rend(), [&](const Listener& listener) {
            return listener.owner == owner.GetHandle() && listener.method == method;
        });
        if (last != list.rend()) list.erase(std::next(last).base());
        listeners = std::make_shared<const List>(std::move(list));
    }

    void Clear() { listeners.reset(); }

    /// The listeners whose owners still exist.
    std::size_t Count() const { return listeners ? std::ranges::count_if(*listeners, &Listener::IsLive) : 0; }

    /// Calls the listeners as they stand now. One that throws stops the rest.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.IsLive()) listener.call(args...);
        }
    }

private:
    struct Listener {
        Handle owner;
        MethodId method;
        std::function<void(Args...)> call;

        bool IsLive() const { return owner.IsLive(); }
    };
    using List = std::vector<Listener>;

    List Living() const {
        List list = listeners ? *listeners : List();
        std::erase_if(list, [](const Listener& listener) { return !listener.IsLive(); });
        return list;
    }

    void Append(Listener listener) {
        List list = Living();
        list.push_back(std::move(listener));
        listeners = std::make_shared<const List>(std::move(list));
    }

    // Replaced on every change and never edited, which makes the snapshot in `Raise` free.
    std::shared_ptr<const List> listeners;
};

}  // namespace Rubbleyard
