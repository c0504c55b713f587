#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Rubbleyard {

/// Names one `Referent` for as long as it lives, and nothing afterwards. Main thread only.
class Handle {
public:
    bool IsLive() const { return index < generations.size() && generations[index] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Referent;

    static Handle Acquire();
    void Release() const;

    // One table for the process, so that a handle kept in a static stays dead when a new world starts.
    static inline std::vector<std::uint32_t> generations;

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

/// Base of everything that a `Ref` can point to and that can own a listener.
class Referent {
public:
    Referent() : handle(Handle::Acquire()) {}
    virtual ~Referent() { Retire(); }
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

    Handle GetHandle() const { return handle; }

protected:
    /// Makes every reference absent ahead of the destructor.
    void Retire() { handle.Release(); }

private:
    Handle handle;
};

[[noreturn]] void ThrowAbsentRef(const std::type_info& pointerType);

/// A reference that may outlive its target, and is absent from then on. `T` may be an interface of the target.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Referent> U>
    requires std::convertible_to<U*, T*> Ref(U* pointer)
        : target(pointer), handle(pointer ? pointer->GetHandle() : Handle()) {}

    template <std::derived_from<Referent> U>
    requires std::convertible_to<U*, T*> Ref(U& referent) : Ref(&referent) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), handle(other.handle) {}

    /// The target, or null when absent.
    T* Get() const { return handle.IsLive() ? target : nullptr; }
    explicit operator bool() const { return handle.IsLive(); }

    /// Throws when absent, which ends the callback or routine with an uncaught failure.
    T& operator*() const {
        if (!handle.IsLive()) ThrowAbsentRef(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referent> T>
Ref(T&) -> Ref<T>;

/// Drops the absent entries of a list.
template <class T>
void EraseAbsent(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

}  // namespace Rubbleyard
