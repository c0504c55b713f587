#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/scene/System.h"

namespace Rubbleyard {

/// The components of one kind that are running, in the order in which they began.
template <class T>
class Running final : public System {
public:
    /// Good until one of them starts or stops.
    static std::span<T* const> All() { return Use<Running>().members; }

    static void Add(T& member) { Use<Running>().members.push_back(&member); }

    static void Remove(T& member) {
        // From the back: the newest, such as effects and debris, are the ones that come and go.
        std::vector<T*>& list = Use<Running>().members;
        const auto found = std::find(list.rbegin(), list.rend(), &member);
        if (found != list.rend()) list.erase(std::next(found).base());
    }

private:
    std::vector<T*> members;
};

}  // namespace Rubbleyard
