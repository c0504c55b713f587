#pragma once

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Base of a scene's managers: `T` derives from `Singleton<T>` and is reached as `T::Instance()`.
template <class T>
class Singleton : public Component {
public:
    /// The scene's `T`, found and initialised on first use. Absent, with a warning, when no active object has one.
    static Ref<T> Instance() {
        if (!instance) {
            instance = FindComponent<T>();
            if (instance) static_cast<Singleton&>(*instance).Initialize();
        }
        if (!instance) {
            Log::Warning("[SingletonComponent] Returning null instance for component of type {}.", TypeName(typeid(T)));
        }
        return instance;
    }

    /// Whether one is registered; does not search.
    static bool Exists() { return static_cast<bool>(instance); }

    /// Registers and initialises this component. A second copy is reported and left alone.
    bool SetInstance() {
        T& self = static_cast<T&>(*this);
        if (instance && instance.Get() != &self) {
            Log::Warning("[SingletonComponent] Instance already set for type {}", TypeName(typeid(T)));
            return false;
        }
        instance = self;
        Initialize();
        return true;
    }

    void OnCreate() override { SetInstance(); }

    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
    }

protected:
    /// Runs once: at the first lookup or at creation, whichever comes first.
    virtual void OnInitialize() {}

private:
    void Initialize() {
        if (!std::exchange(initialized, true)) OnInitialize();
    }

    static inline Ref<T> instance;
    bool initialized = false;
};

}  // namespace Rubbleyard
