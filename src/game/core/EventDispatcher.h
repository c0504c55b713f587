#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace Rubbleyard {

/// The event bus. Each payload type `T` is a channel of its own: a listener hears only its key on its channel.
/// The tables last for the whole run.
template <class T>
class EventDispatcher {
public:
    /// Appends a listener, as `Event::Add` does; it goes when `owner` does. Adding it twice runs it twice.
    template <class Owner, class Listener>
    static void AddListener(std::string_view eventName, Owner& owner, Listener listener) {
        eventListeners[std::string(eventName)].Add(owner, listener);
    }

    /// Removes the last listener that is this member function of `owner`, if any.
    static void RemoveListener(std::string_view eventName, const Referent& owner, MethodId listener) {
        if (auto* listeners = Find(eventName)) listeners->Remove(owner, listener);
    }

    /// Calls, in the order in which they were added, the listeners as they stand now.
    static void DispatchEvent(std::string_view eventName, const T& eventData = {}) {
        if (auto* listeners = Find(eventName)) listeners->Raise(eventData);
    }

    static std::size_t ListenerCount() {
        std::size_t count = 0;
        for (const auto& [name, listeners] : eventListeners) count += listeners.Count();
        return count;
    }

private:
    static Event<const T&>* Find(std::string_view eventName) {
        const auto entry = eventListeners.find(eventName);
        return entry == eventListeners.end() ? nullptr : &entry->second;
    }

    static inline std::map<std::string, Event<const T&>, std::less<>> eventListeners;
};

}  // namespace Rubbleyard
