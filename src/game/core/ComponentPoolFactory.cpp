/*
 * Recycles copies of a template by moving them between a list in use and a queue of free ones,
 * hiding them in between. A copy from TakeFree is in neither list until PutInUse records it, and
 * Release ignores a copy that was not recorded. References can turn null when a copy is destroyed
 * elsewhere, so loops over them check first.
 */
#include "game/core/ComponentPoolFactory.h"

namespace Rubbleyard::Game::UI::Pool {

void ComponentPoolFactory::OnCreate() {
    if (!_instances.empty()) return;
    // All copies are taken before any is released. Releasing each at once would let TakeFree
    // return the same one again, leaving one copy instead of `_count`.
    for (int i = 0; i < _count; ++i) PutInUse(TakeFree(), CountInstances());
    ReleaseAllInstances();
}

SceneObject& ComponentPoolFactory::TakeFree() {
    while (!_pool.empty()) {
        SceneObject* copy = _pool.front().Get();
        _pool.pop_front();
        if (!copy) continue;
        if (_poolStorage) copy->SetParent(Content(), Keep::LocalPose);
        return *copy;
    }
    return original.Instantiate({.parent = Content()});
}

void ComponentPoolFactory::PutInUse(SceneObject& copy, std::size_t sublingIndex) {
    _instances.emplace_back(copy);
    copy.Show();
    if (copy.SiblingIndex() != sublingIndex) copy.SetSiblingIndex(sublingIndex);
}

void ComponentPoolFactory::Store(SceneObject& copy) {
    copy.Hide();
    if (_poolStorage) copy.SetParent(_poolStorage.Get(), Keep::LocalPose);
    _pool.emplace_back(copy);
}

void ComponentPoolFactory::Release(const Component& component) {
    // A second release finds nothing to erase, so a copy is not queued twice.
    if (std::erase(_instances, Ref(component.Object())) > 0) Store(component.Object());
}

void ComponentPoolFactory::ReleaseAllInstances() {
    for (const auto& copy : std::exchange(_instances, {})) {
        if (copy) Store(*copy);
    }
}

void ComponentPoolFactory::Dispose() {
    ReleaseAllInstances();
    for (const auto& copy : std::exchange(_pool, {})) {
        if (copy) copy->Destroy();
    }
}

void ComponentPoolFactory::PutInstancesToPool() {
    // Going in at the front in order, the same copies come out first on a refill. If three were in
    // use and two are taken again, HideUnusedInstances hides the third.
    _pool.insert(_pool.begin(), _instances.begin(), _instances.end());
    _instances.clear();
}

void ComponentPoolFactory::HideUnusedInstances() {
    for (const auto& copy : _pool) {
        if (copy) copy->Hide();
    }
}

}  // namespace Rubbleyard::Game::UI::Pool
