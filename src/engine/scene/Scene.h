#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TickList.h"

namespace Rubbleyard {

/// Owns a world's objects and drives their life cycle. The game reaches it through `SceneObject` and `Template`.
class Scene {
public:
    using Wired = std::vector<Ref<SceneObject>>;

    static Scene& Current();

    SceneObject& CreateObject(std::string name, SceneObject* parent);
    std::vector<SceneObject*>& Roots() { return roots; }
    std::size_t ObjectCount() const { return objectCount; }

    /// Runs `build` and returns the objects that it made, still dormant. Inside another such call they go to that one.
    Wired Wire(const std::function<void()>& build);
    /// Activates wired objects: first all of them become findable, then their hooks run.
    static void Wake(const Wired& wired);
    static void Discard(const Wired& wired);

    void OnStartedRunning(Component& component);
    void OnStoppedRunning(Component& component);
    void RunStarts();
    void Run(Hook tick) { tickLists[static_cast<std::size_t>(tick)].Run(); }

    void Doom(SceneObject& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    /// Destroys at once all but the persistent and the dormant roots.
    void Unload();
    void DestroyEverything();

private:
    void DestroyComponent(Component& component);
    void DestroyObjects();
    static void MarkEnding(SceneObject& object, std::vector<SceneObject*>& batch);
    static void RunDestroyHook(Component& component);
    void Free(std::span<SceneObject* const> batch);

    std::vector<SceneObject*> roots;
    std::size_t objectCount = 0;
    Wired* wiring = nullptr;
    std::vector<Ref<Component>> pendingStarts;
    std::array<TickList, TickHookCount> tickLists{TickList(Hook::FixedUpdate, &Component::OnFixedUpdate),
                                                  TickList(Hook::Update, &Component::OnUpdate),
                                                  TickList(Hook::LateUpdate, &Component::OnLateUpdate)};
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace Rubbleyard
