#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Rubbleyard {

/// The running components that override one of the update hooks, in the order in which they joined.
class TickList {
public:
    TickList(Hook listedHook, void (Component::*hookMethod)()) : hook(listedHook), method(hookMethod) {}

    /// Does nothing for a component that lacks the hook or is listed already.
    void Add(Component& component);
    void Remove(Component& component);
    /// Those that join during the pass wait for the next.
    void Run();

private:
    std::int32_t& SlotOf(Component& component) const;
    void CloseGaps();

    Hook hook;
    void (Component::*method)();
    std::vector<Component*> members;
    bool hasGaps = false;
};

}  // namespace Rubbleyard
