#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Template.h"

namespace Rubbleyard::Game::UI::Pool {

/// Hands out copies of one template and takes them back for reuse.
class IComponentPoolFactory {
public:
    virtual ~IComponentPoolFactory() = default;

    /// The parent of the copies in use, if any.
    virtual SceneObject* Content() const = 0;
    virtual std::size_t CountInstances() const = 0;
    virtual void ReleaseAllInstances() = 0;
    /// Destroys every copy, in use or free.
    virtual void Dispose() = 0;

    /// Shows the copy that has been free longest, or a new one, and returns its `T`. Null if it has none.
    template <class T>
    T* Get(std::size_t sublingIndex) {
        SceneObject& copy = TakeFree();
        T* component = copy.Get<T>();
        if (component) PutInUse(copy, sublingIndex);
        return component;
    }

    template <class T>
    T* Get() {
        return Get<T>(CountInstances());
    }

    /// Hides and queues the component's object, if this pool handed it out.
    virtual void Release(const Component& component) = 0;

protected:
    virtual SceneObject& TakeFree() = 0;
    virtual void PutInUse(SceneObject& copy, std::size_t sublingIndex) = 0;
};

class ComponentPoolFactory : public Component, public IComponentPoolFactory {
public:
    Template<> original;
    /// How many copies are made in advance.
    int _count = 0;
    Ref<SceneObject> _content;
    /// The parent of the free copies, if any.
    Ref<SceneObject> _poolStorage;

    using IComponentPoolFactory::Get;

    void OnCreate() override;

    SceneObject* Content() const override { return _content.Get(); }
    std::size_t CountInstances() const override { return _instances.size(); }
    void Release(const Component& component) override;
    void ReleaseAllInstances() override;
    void Dispose() override;

    /// Counts the copies in use as free, first in the queue, without hiding or moving them.
    void PutInstancesToPool();
    void HideUnusedInstances();

private:
    SceneObject& TakeFree() override;
    void PutInUse(SceneObject& copy, std::size_t sublingIndex) override;
    void Store(SceneObject& copy);

    std::vector<Ref<SceneObject>> _instances;
    std::deque<Ref<SceneObject>> _pool;
};

}  // namespace Rubbleyard::Game::UI::Pool
