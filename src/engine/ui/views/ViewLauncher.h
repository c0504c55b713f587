#pragma once

#include <stdexcept>

#include "engine/ui/views/ViewContainer.h"

namespace Rubbleyard {

/// Manages the containers on its object's children, which go by their objects' names.
class ViewLauncher : public Component {
public:
    /// Throws when there is no such container.
    template <std::derived_from<ViewContainer> T>
    T& Find(std::string_view name) const {
        const SceneObject* child = Object().FindChild(name);
        if (!child) throw std::runtime_error("there is no container \"" + std::string(name) + "\"");
        return child->Require<T>();
    }

    void OnCreate() final { OnAwake(); }

protected:
    virtual void OnAwake() {}
};

}  // namespace Rubbleyard
