#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/System.h"

namespace Rubbleyard {

/// Data assets and templates that the content registers and the game loads by name, reached as `Use<Resources>()`.
class Resources final : public System {
public:
    /// Replaces any resource of that name.
    template <class T>
    void Add(std::string_view name, T resource) {
        resources[std::string(name)] = std::move(resource);
    }

    /// Null unless a resource of that name was added as exactly a `T`.
    template <class T>
    const T* Find(std::string_view name) const {
        const auto entry = resources.find(name);
        return entry == resources.end() ? nullptr : std::any_cast<T>(&entry->second);
    }

private:
    std::map<std::string, std::any, std::less<>> resources;
};

}  // namespace Rubbleyard
