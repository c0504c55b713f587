#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

namespace Rubbleyard::Kelmora {

/// Base of a component of which a world has one. A second destroys its object.
template <class T>
class SoleInstance : public Component {
public:
    /// Absent while there is none.
    static Ref<T> instance() { return Use<Slot>().holder; }

    void OnCreate() override {
        if (instance()) {
            Object().Destroy();
        } else {
            Use<Slot>().holder = static_cast<T&>(*this);
        }
    }

private:
    struct Slot final : System {
        Ref<T> holder;
    };
};

}  // namespace Rubbleyard::Kelmora
