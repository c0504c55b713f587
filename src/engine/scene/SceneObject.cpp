/*
 * Keeps the object tree, works out which objects are active, and passes messages to their
 * components. An object is active when it is shown, neither dormant nor ending, and has an active
 * parent or none. Hiding, waking and reparenting first settle the flags of the subtree in
 * `UpdateActive`, and only then run hooks through `Reconcile`. Messages are filtered twice: by the
 * object's `hooks`, the union over its components, and by each slot's `heard`, which is set only
 * while that component counts as created.
 */
#include "engine/scene/SceneObject.h"

#include <array>
#include <bit>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/async/Scheduler.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Failure.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Rubbleyard {
namespace {

/// For each hook, how many times an object has started or stopped listening for it.
std::array<std::uint64_t, std::numeric_limits<HookSet>::digits> listenerChanges{};

Routine DestroyAfterWait(SceneObject* object, Wait wait) {
    co_await wait;
    object->Destroy();
}

// The strand belongs to the transform, which every object has, and `Free` stops it before deleting
// the object, so the raw pointer stays valid. With `EndsWith::Owner` the wait goes on while the
// object is hidden.
void ScheduleDestruction(SceneObject& object, Wait wait) {
    World::Current().GetScheduler().Start(DestroyAfterWait(&object, wait), &object.GetTransform(), EndsWith::Owner);
}

// Searches depth first, a parent before its children. An inactive object is skipped with all that
// is below it, since nothing there can be active.
SceneObject* FindActive(std::span<SceneObject* const> objects, std::string_view name) {
    for (SceneObject* object : objects) {
        if (!object->IsActive()) continue;
        if (object->Name() == name) return object;
        if (SceneObject* match = FindActive(object->Children(), name)) return match;
    }
    return nullptr;
}

}  // namespace

void ThrowMissingComponent(const SceneObject& object, const std::type_info& type) {
    throw std::logic_error(fmt::format("\"{}\" has no {}", object.Name(), TypeName(type)));
}

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
    // The transform is a member and does not pass through `Attach`, which sets the owner of other
    // components.
    transform.owningObject = this;
}

SceneObject::~SceneObject() {
    Retire();
}

SceneObject& SceneObject::Create(std::string name, const Vec3& position, const Quat& rotation) {
    SceneObject& object = Scene::Current().CreateObject(std::move(name), nullptr);
    object.transform.SetLocalPose(position, rotation);
    return object;
}

SceneObject& SceneObject::AddChild(std::string childName, const Vec3& localPosition, const Quat& localRotation) {
    SceneObject& child = Scene::Current().CreateObject(std::move(childName), this);
    // Copied once: a later `SetLayer` on the parent does not reach the child, but `SetLayerOfTree`
    // does.
    child.layer = layer;
    child.transform.SetLocalPose(localPosition, localRotation);
    return child;
}

void SceneObject::Destroy() {
    // `doomed` keeps repeated calls from listing the object again. It stays usable until the next
    // `DestroyDoomed`.
    if (!std::exchange(doomed, true)) Scene::Current().Doom(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    ScheduleDestruction(*this, Seconds(seconds));
}

void SceneObject::DestroyAfterRealTime(float seconds) {
    ScheduleDestruction(*this, RealSeconds(seconds));
}

void SceneObject::SetLayer(Layer newLayer) {
    if (std::exchange(layer, newLayer) != newLayer && active) Send(Hook::Rearranged, &Component::OnRearranged);
}

void SceneObject::SetLayerOfTree(Layer newLayer) {
    SetLayer(newLayer);
    for (SceneObject* child : children) child->SetLayerOfTree(newLayer);
}

void SceneObject::SetShown(bool show) {
    if (std::exchange(shown, show) != show) RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<SceneObject*> changed;
    UpdateActive(changed);
    Reconcile(changed);
}

void SceneObject::UpdateActive(std::vector<SceneObject*>& changed) {
    const bool shouldBeActive = shown && !dormant && !ending && (!parent || parent->active);
    // Children depend on this object only through `active`, so an unchanged object ends the
    // descent. Hiding a parent of A and B, where A is already hidden, lists the parent and B but
    // nothing from A down.
    if (std::exchange(active, shouldBeActive) == shouldBeActive) return;
    changed.push_back(this);
    for (SceneObject* child : children) child->UpdateActive(changed);
}

// Runs once all flags are settled, so hooks see the final state of the tree. Each component checks
// its state afresh, so one that an earlier hook has already brought up to date gets nothing twice.
void SceneObject::Reconcile(std::span<SceneObject* const> changed) {
    for (SceneObject* object : changed) {
        // By index: a hook may add components.
        for (std::size_t i = 0; i < object->components.size(); ++i) object->components[i].component->Reconcile();
    }
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : Scene::Current().Roots();
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent) return;
    // Without this check the tree could become a cycle, and the recursive walks would not end.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot go below itself");

    // Read while the old parent still applies.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.Scale();
    // `Siblings` follows `parent`, so this call gives the old list and the one after the
    // assignment gives the new.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    transform.Invalidate();

    if (keep == Keep::WorldPose) {
        transform.SetPose(position, rotation);
        const Vec3 scaleNow = transform.Scale();
        // Scales the local value by wanted over actual. With local and world scale 2 and a new
        // parent of scale 4, the world scale is now 8, so the local one becomes 2 * 2 / 8 = 0.5
        // and the world scale is 2 again. A zero on any axis would mean dividing by zero, so the
        // local scale is then left alone.
        if (scaleNow.x * scaleNow.y * scaleNow.z != 0) transform.SetLocalScale(transform.localScale * scale / scaleNow);
    }
    // Sent before activity is refreshed, so it reaches the objects that were active under the old
    // parent. Those that only become active through the move get their creation and enable hooks
    // instead.
    SendRearrangedDown();
    RefreshActive();
}

void SceneObject::SendRearrangedDown() {
    if (!active) return;
    Send(Hook::Rearranged, &Component::OnRearranged);
    for (SceneObject* child : children) child->SendRearrangedDown();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::size_t SceneObject::SiblingIndex() const {
    return std::ranges::find(Siblings(), this) - Siblings().begin();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after removal and is clamped. With A, B, C, moving A to 2 gives B,
    // C, A, and so does moving it to 9.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    const auto match = std::ranges::find(children, childName, &SceneObject::name);
    return match == children.end() ? nullptr : *match;
}

// Depth first, so a match deep below the first child comes before the second child itself.
// Inactive objects are found too, unlike with `FindObject`.
SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : children) {
        if (child->name == descendantName) return child;
        if (SceneObject* match = child->FindDescendant(descendantName)) return match;
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, HookSet componentHooks) {
    Component& attached = *components.emplace_back(std::move(component)).component;
    attached.owningObject = this;
    attached.lifecycle.hooks = componentHooks;
    // Owner and hooks must be set before `Reconcile`, which on an active object runs `OnCreate`
    // and `OnEnable` before this returns and copies the hooks into `heard`.
    SetHooks(hooks | componentHooks);
    attached.Reconcile();
    return attached;
}

void SceneObject::SetHooks(HookSet newHooks) {
    // Visits each differing bit, lowest first; `changed & (changed - 1)` clears the one just
    // counted. Going from 0b011 to 0b110 differs in 0b101, so the counts of bits 0 and 2 rise and
    // that of bit 1 does not.
    for (auto changed = static_cast<unsigned>(hooks ^ newHooks); changed != 0; changed &= changed - 1) {
        ++listenerChanges[std::countr_zero(changed)];
    }
    hooks = newHooks;
}

// Called just before `OnCreate` and just before `OnDestroy`, so a component hears messages during
// the former but no longer during the latter.
void SceneObject::NoteCreated(const Component& component, bool created) {
    const auto slot = std::ranges::find(components, &component, [](const Slot& each) { return each.component.get(); });
    if (slot != components.end()) slot->heard = created ? component.lifecycle.hooks : 0;
}

void SceneObject::Send(Hook hook, const std::function<void(Component&)>& deliver) {
    if (!Listens(hook)) return;
    // The count is fixed at the start, so components added by a callback miss this message.
    // Indexing survives the slots moving when that happens.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if ((components[i].heard & HookBit(hook)) == 0) continue;
        Component& component = *components[i].component;
        Guarded(component, [&] { deliver(component); });
    }
}

void SceneObject::SendToEach(Hook hook, void (Component::*method)()) {
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if ((components[i].heard & HookBit(hook)) == 0) continue;
        Component& component = *components[i].component;
        Guarded(component, [&] { (component.*method)(); });
    }
}

// Compare with an earlier value to learn whether the set of listening objects changed. A second
// listener on an object that already listens does not raise it.
std::uint64_t SceneObject::ListenersChanged(Hook hook) {
    return listenerChanges[static_cast<std::size_t>(hook)];
}

// The span views the live list, so creating, reparenting or freeing a root may invalidate it.
std::span<SceneObject* const> RootObjects() {
    return Scene::Current().Roots();
}

SceneObject* FindObject(std::string_view name) {
    return FindActive(RootObjects(), name);
}

}  // namespace Rubbleyard
