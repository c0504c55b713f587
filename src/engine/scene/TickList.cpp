/*
 * Calls one hook on its components in joining order; each component stores its own slot, so that
 * leaving needs no search and just opens a gap, which the next pass closes.
 */
#include "engine/scene/TickList.h"

#include "engine/scene/Failure.h"

namespace Rubbleyard {
namespace {

constexpr std::int32_t Unlisted = -1;

}  // namespace

std::int32_t& TickList::SlotOf(Component& component) const {
    return component.lifecycle.tickSlots[static_cast<std::size_t>(hook)];
}

void TickList::Add(Component& component) {
    if (!(component.lifecycle.hooks & HookBit(hook)) || SlotOf(component) != Unlisted) return;
    SlotOf(component) = static_cast<std::int32_t>(members.size());
    members.push_back(&component);
}

void TickList::Remove(Component& component) {
    if (SlotOf(component) == Unlisted) return;
    // Erasing here would shift later members during a running pass and make their stored slots
    // wrong.
    members[std::exchange(SlotOf(component), Unlisted)] = nullptr;
    hasGaps = true;
}

void TickList::Run() {
    if (hasGaps) CloseGaps();
    // A hook may make `members` grow and reallocate, hence the index and a count fixed beforehand.
    for (std::size_t slot = 0, count = members.size(); slot < count; ++slot) {
        if (Component* component = members[slot]) Guarded(*component, [&] { (component->*method)(); });
    }
}

void TickList::CloseGaps() {
    std::erase(members, nullptr);
    // From {A, null, C}, the slot of C goes from 2 to 1.
    for (std::int32_t slot = 0; Component * component : members) SlotOf(*component) = slot++;
    hasGaps = false;
}

}  // namespace Rubbleyard
