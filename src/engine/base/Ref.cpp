/*
 * Hands out slots in the shared generation table and takes them back. Raising a slot's generation
 * on release makes the existing handles to it dead before the slot is reused.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

#include "engine/base/TypeName.h"

namespace Rubbleyard {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

Handle Handle::Acquire() {
    Handle handle;
    if (freeSlots.empty()) {
        handle.index = static_cast<std::uint32_t>(generations.size());
        generations.push_back(1);
    } else {
        handle.index = freeSlots.back();
        freeSlots.pop_back();
    }
    handle.generation = generations[handle.index];
    return handle;
}

void Handle::Release() const {
    // A Referent that retired early releases again in its destructor, and must not free the slot
    // twice.
    if (!IsLive()) return;
    // Generation 0 belongs to handles that never had a target.
    if (++generations[index] == 0) generations[index] = 1;
    freeSlots.push_back(index);
}

void ThrowAbsentRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // The type is T*, so this turns Door* into Door.
    name.pop_back();
    throw std::logic_error("used an absent reference to " + name);
}

}  // namespace Rubbleyard
