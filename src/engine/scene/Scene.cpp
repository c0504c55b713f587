/*
 * Creates, wakes and destroys a world's objects, with destruction put off and done in batches.
 * `Doom` only lists a victim; `DestroyDoomed` later runs the disable and destroy hooks and frees
 * memory last. Components that start running wait in `pendingStarts` until `RunStarts` moves them
 * to the tick lists. Each waiting list is swapped out before it is walked, because hooks may add
 * to it.
 */
#include "engine/scene/Scene.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Failure.h"
#include "engine/scene/World.h"

namespace Rubbleyard {
namespace {

void StopAllWork(Component& component) {
    Scheduler::StopIf(component, [](const Strand&) { return true; });
}

}  // namespace

Scene& Scene::Current() {
    return World::Current().GetScene();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    // Owned through the hierarchy, and deleted in `Free`.
    auto* object = new SceneObject(std::move(name));
    ++objectCount;
    object->parent = parent;
    object->Siblings().push_back(object);
    object->dormant = wiring != nullptr;
    // Set directly, without `Reconcile`, since a new object has no components to tell.
    object->active = !object->dormant && (!parent || parent->active);
    if (wiring) wiring->emplace_back(object);
    return *object;
}

Scene::Wired Scene::Wire(const std::function<void()>& build) {
    Wired wired;
    if (wiring) {
        build();
        return wired;
    }
    wiring = &wired;
    try {
        build();
    } catch (...) {
        // `wiring` points at a local, so it must be cleared before the exception leaves, or later
        // objects would be recorded in a dead vector.
        wiring = nullptr;
        Discard(wired);
        throw;
    }
    wiring = nullptr;
    return wired;
}

void Scene::Wake(const Wired& wired) {
    // All flags are cleared before any activity is worked out, so that an update passing down from
    // a parent is not held up by a child still marked dormant. An object reached twice is listed
    // once, as the second visit finds no change.
    for (const auto& object : wired) {
        if (object) object->dormant = false;
    }
    std::vector<SceneObject*> changed;
    for (const auto& object : wired) {
        if (object) object->UpdateActive(changed);
    }
    SceneObject::Reconcile(changed);
}

void Scene::Discard(const Wired& wired) {
    for (const auto& object : wired) {
        if (object) object->Destroy();
    }
}

void Scene::OnStartedRunning(Component& component) {
    // A component that has not started is queued instead of ticked; `RunStarts` calls this again
    // once `started` is set. Toggling it meanwhile may queue it twice, and the second entry is
    // then skipped.
    if (!component.lifecycle.started) {
        pendingStarts.emplace_back(component);
        return;
    }
    for (TickList& list : tickLists) list.Add(component);
}

void Scene::OnStoppedRunning(Component& component) {
    for (TickList& list : tickLists) list.Remove(component);
}

void Scene::RunStarts() {
    while (!pendingStarts.empty()) {
        for (const auto& pending : std::exchange(pendingStarts, {})) {
            Component* component = pending.Get();
            if (!component || !component->IsRunning() || component->lifecycle.started) continue;
            component->lifecycle.started = true;
            // Joins the tick lists before `OnStart`, so that a component which disables itself
            // there is taken off them again rather than added after it stopped.
            OnStartedRunning(*component);
            Guarded(*component, [&] { component->OnStart(); });
        }
    }
}

void Scene::DestroyDoomed() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyComponent(*component);
        }
        DestroyObjects();
    }
}

void Scene::RunDestroyHook(Component& component) {
    // The exchange lets `OnDestroy` run at most once, and not at all for a component that was
    // never created, such as one on an object discarded while dormant.
    if (!std::exchange(component.lifecycle.created, false)) return;
    component.Object().NoteCreated(component, false);
    Guarded(component, [&] { component.OnDestroy(); });
}

void Scene::DestroyComponent(Component& component) {
    // With `ending` set, `Reconcile` finds the component no longer live, so it stops the routines
    // and runs `OnDisable` if it was running.
    component.lifecycle.ending = true;
    component.Reconcile();
    RunDestroyHook(component);
    StopAllWork(component);

    SceneObject& object = component.Object();
    // Looked up only after the hooks, which may add components and so move the slots.
    const auto slot = std::ranges::find(object.components, &component,
                                        [](const SceneObject::Slot& each) { return each.component.get(); });
    if (slot == object.components.end()) return;
    const std::unique_ptr<Component> removed = std::move(slot->component);
    object.components.erase(slot);
    // Rebuilt from the remaining components, since another one may listen for the same hook: with
    // two that override `OnUpdate`, removing one keeps the bit.
    HookSet remaining = 0;
    for (const SceneObject::Slot& kept : object.components) remaining |= kept.component->lifecycle.hooks;
    object.SetHooks(remaining);
}

void Scene::MarkEnding(SceneObject& object, std::vector<SceneObject*>& batch) {
    // Parent and child may both be doomed; the exchange keeps an object from entering the batch,
    // and being deleted, twice.
    if (!std::exchange(object.ending, true)) batch.push_back(&object);
    object.active = false;
    for (SceneObject* child : object.children) MarkEnding(*child, batch);
}

void Scene::DestroyObjects() {
    // Nothing is freed until every hook has run, and the hooks may doom more.
    std::vector<SceneObject*> batch;
    while (!doomedObjects.empty()) {
        const std::size_t first = batch.size();
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) MarkEnding(*object, batch);
        }
        const std::span<SceneObject* const> added = std::span(batch).subspan(first);
        // Every newly added object gets its disable hooks before the first `OnDestroy` runs.
        SceneObject::Reconcile(added);
        for (SceneObject* object : added) {
            for (std::size_t i = 0; i < object->components.size(); ++i)
                RunDestroyHook(*object->components[i].component);
        }
        // A hook may have put new children below an object that is about to be freed, even one
        // from an earlier round. They are doomed too, and the loop goes round again.
        for (const SceneObject* object : batch) {
            for (SceneObject* child : object->children) {
                if (!child->ending) Doom(*child);
            }
        }
    }
    Free(batch);
}

void Scene::Free(std::span<SceneObject* const> batch) {
    if (batch.empty()) return;
    for (SceneObject* object : batch) {
        // The transform is not among `components`, but it owns the strands of `DestroyAfter`,
        // which hold a raw pointer to the object.
        StopAllWork(object->transform);
        for (const SceneObject::Slot& slot : object->components) StopAllWork(*slot.component);
        if (object->parent && !object->parent->ending) std::erase(object->parent->children, object);
    }
    // Must come before the deletion, because it reads `ending` from each root.
    std::erase_if(roots, [](const SceneObject* root) { return root->ending; });
    for (const SceneObject* object : batch) delete object;
    objectCount -= batch.size();
}

void Scene::Unload() {
    for (SceneObject* root : roots) {
        // Dormant roots are spared because they may belong to the next scene, wired but not yet
        // woken.
        if (!root->persistent && !root->dormant) root->Destroy();
    }
    DestroyDoomed();
}

void Scene::DestroyEverything() {
    // Repeated because destroy hooks may create new roots.
    while (!roots.empty()) {
        for (SceneObject* root : roots) root->Destroy();
        DestroyDoomed();
    }
}

}  // namespace Rubbleyard
