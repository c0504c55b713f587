#pragma once

#include <memory>
#include <typeinfo>

namespace Rubbleyard {

/// Engine or service state that belongs to a world rather than to a scene object. It is made on first use, outlives
/// every scene object, and is called at the stages below, which are listed in the order of a frame.
class System {
public:
    System() = default;
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    /// The frame's input becomes readable.
    virtual void ReadInput() {}
    /// Pointer events and queued callbacks go out. The start hooks follow.
    virtual void DispatchEvents() {}
    /// Before the frame's first fixed update, when it has a physics step.
    virtual void BeforePhysicsSteps() {}
    /// In each physics step, after the fixed updates.
    virtual void BeforePhysicsStep() {}
    /// The step and its contacts. Routines that wait for it follow.
    virtual void PhysicsStep() {}
    /// After the frame's last physics step, if any. The updates, routines, tweens and delayed calls follow.
    virtual void BeforeUpdates() {}
    /// Clips pose the bones.
    virtual void Animate() {}
    /// What corrects an animated pose. The late updates follow.
    virtual void AfterAnimation() {}
    virtual void MoveCameras() {}
    /// What follows the frame's final poses: particles, trails, sound. Pending destruction follows.
    virtual void UpdateEffects() {}
    /// Routines that wait for the frame's end follow.
    virtual void Draw() {}

    /// The old scene is gone and the new one is about to wake.
    virtual void OnSceneChanged() {}
};

System* FindSystem(const std::type_info& type);
System& AddSystem(const std::type_info& type, std::unique_ptr<System> system);

/// Gives the current world its system of type `T`, as the host does for those that need arguments or a subclass.
template <class T>
T& Install(std::unique_ptr<T> system) {
    return static_cast<T&>(AddSystem(typeid(T), std::move(system)));
}

/// The current world's system of type `T`, or null when it has none yet.
template <class T>
T* TryUse() {
    return static_cast<T*>(FindSystem(typeid(T)));
}

[[noreturn]] void ThrowMissingSystem(const std::type_info& type);

/// The current world's system of type `T`. A missing one is made if it needs no arguments; otherwise this throws.
template <class T>
T& Use() {
    if (T* system = TryUse<T>()) return *system;
    if constexpr (std::is_default_constructible_v<T>) {
        return Install(std::make_unique<T>());
    } else {
        ThrowMissingSystem(typeid(T));
    }
}

}  // namespace Rubbleyard
