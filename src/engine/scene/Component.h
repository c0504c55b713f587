#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/base/MethodId.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace Rubbleyard {

class Collider;
class SceneObject;
class Transform;
struct Collision;

/// The hooks that cost nothing for a component that does not override them. The first three run every frame or step.
enum class Hook { FixedUpdate, Update, LateUpdate, Collision, Trigger, TriggerStay, Moved, Rearranged };
inline constexpr std::size_t TickHookCount = 3;
using HookSet = std::uint8_t;

constexpr HookSet HookBit(Hook hook) {
    return static_cast<HookSet>(1 << static_cast<int>(hook));
}

/// One aspect of a scene object, made by `SceneObject::Add`. Include SceneObject.h to derive from it.
class Component : public Referent {
public:
    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    /// Whenever the component starts running: it is enabled and its object is active.
    virtual void OnEnable() {}
    /// Once, at the beginning of a frame, before the first update of any kind.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Whenever the component stops running, also just before it is destroyed.
    virtual void OnDisable() {}
    /// At the end of the frame, if `OnCreate` ran. What is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    // Contacts reach every created component of an active object, enabled or not.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// The object's world pose changed, for the first time since anyone read it. Only take note here; read it later.
    virtual void OnMoved() {}
    /// The active object changed its layer, or it or an ancestor changed parent.
    virtual void OnRearranged() {}

    SceneObject& Object() const { return *owningObject; }
    Transform& GetTransform() const;
    bool HasTag(Tag tag) const;

    /// A component beside this one, or null.
    template <class T>
    T* Get() const;
    /// A component beside this one; throws when there is none.
    template <class T>
    T& Require() const;

    bool IsEnabled() const { return lifecycle.enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return lifecycle.running; }
    /// Removes this component alone, at the end of the frame. `Object().Destroy()` removes the object.
    void Remove();

    /// Runs `routine` up to its first wait. It ends when the object is hidden or the component destroyed, and goes on
    /// while the component is merely disabled. On a hidden object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routines, but neither tweens nor delayed calls.
    void StopRoutines();

    /// Calls a member function after `delay` scaled seconds, hidden or not, unless the component is destroyed first.
    template <class Self>
    void CallLater(void (Self::*method)(), float delay) {
        ScheduleCall(method, BoundTo(method), delay, NoRepeat);
    }
    /// As `CallLater`, and then every `period` seconds, at most once a frame.
    template <class Self>
    void CallRepeating(void (Self::*method)(), float delay, float period) {
        ScheduleCall(method, BoundTo(method), delay, period);
    }
    /// Cancels the delayed and repeating calls of one member function.
    void CancelCalls(MethodId method);

private:
    friend class Scene;
    friend class SceneObject;
    friend class Scheduler;
    friend class TickList;

    static constexpr float NoRepeat = -1;

    template <class Self>
    std::function<void()> BoundTo(void (Self::*method)()) {
        return [self = static_cast<Self*>(this), method] { (self->*method)(); };
    }
    void ScheduleCall(MethodId method, std::function<void()> call, float delay, float period);

    /// Runs whichever of the creation, enable and disable hooks are due. Safe to call from inside them.
    void Reconcile();

    SceneObject* owningObject = nullptr;
    struct {
        HookSet hooks = 0;
        bool enabled = true;
        bool created = false;
        bool running = false;
        bool started = false;
        bool ending = false;
        std::array<std::int32_t, TickHookCount> tickSlots{-1, -1, -1};
        std::vector<std::shared_ptr<Strand>> strands;
    } lifecycle;
};

/// The optional hooks that `T` overrides: naming an inherited one gives a pointer to a member of `Component`.
template <class T>
constexpr HookSet HooksOf() {
#define RUBBLEYARD_HOOK(method, hook) \
    (requires { requires std::is_same_v<decltype(&T::method), decltype(&Component::method)>; } ? 0 : HookBit(hook))
    return RUBBLEYARD_HOOK(OnFixedUpdate, Hook::FixedUpdate) | RUBBLEYARD_HOOK(OnUpdate, Hook::Update) |
           RUBBLEYARD_HOOK(OnLateUpdate, Hook::LateUpdate) | RUBBLEYARD_HOOK(OnCollisionEnter, Hook::Collision) |
           RUBBLEYARD_HOOK(OnCollisionExit, Hook::Collision) | RUBBLEYARD_HOOK(OnTriggerEnter, Hook::Trigger) |
           RUBBLEYARD_HOOK(OnTriggerExit, Hook::Trigger) | RUBBLEYARD_HOOK(OnTriggerStay, Hook::TriggerStay) |
           RUBBLEYARD_HOOK(OnMoved, Hook::Moved) | RUBBLEYARD_HOOK(OnRearranged, Hook::Rearranged);
#undef RUBBLEYARD_HOOK
}

}  // namespace Rubbleyard
