#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace Rubbleyard {

/// Which pose an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search of a tree enters hidden objects.
enum class Search { ActiveOnly, IncludeHidden };

[[noreturn]] void ThrowMissingComponent(const SceneObject& object, const std::type_info& type);

/// A named node of the scene that holds components. A plain pointer or reference to one is good until the frame ends.
class SceneObject final : public Referent {
public:
    /// A new root of the current world. Inside a template or a scene's builder it wakes with the rest of the tree.
    static SceneObject& Create(std::string name, const Vec3& position = {}, const Quat& rotation = {});
    /// A new child on this object's layer.
    SceneObject& AddChild(std::string name, const Vec3& localPosition = {}, const Quat& localRotation = {});

    /// Destroys the object and its descendants at the end of the frame.
    void Destroy();
    /// Calls `Destroy` after `seconds` of scaled time.
    void DestroyAfter(float seconds);
    /// Calls `Destroy` after `seconds`, whatever the time scale.
    void DestroyAfterRealTime(float seconds);
    /// `Destroy` has been called on this object.
    bool IsDoomed() const { return doomed; }
    /// Makes this object's root, with all below it, survive scene loads.
    void MakePersistent() { Root().persistent = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    bool HasTag(Tag other) const { return tag == other; }
    void SetTag(Tag newTag) { tag = newTag; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer);
    void SetLayerOfTree(Layer newLayer);

    /// The object's own switch.
    bool IsShown() const { return shown; }
    /// Shown, below shown ancestors only, and no longer being wired.
    bool IsActive() const { return active; }
    /// Runs the hooks that fall due before it returns.
    void SetShown(bool show);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    Transform& GetTransform() const { return transform; }
    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Copy the list before a loop that adds or moves children.
    std::span<SceneObject* const> Children() const { return children; }
    /// Null makes the object a root.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// This is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    std::size_t SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(std::size_t index);
    /// The first direct child of that name, shown or not.
    SceneObject* FindChild(std::string_view childName) const;
    /// The first descendant of that name, depth first, shown or not.
    SceneObject* FindDescendant(std::string_view descendantName) const;

    /// On an active object the creation and enable hooks run before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), HooksOf<T>()));
    }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const Slot& slot : components) {
            if (T* match = dynamic_cast<T*>(slot.component.get())) return match;
        }
        return nullptr;
    }

    /// As `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissingComponent(*this, typeid(T));
        return *match;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    /// The first `T` on this object or below it, depth first.
    template <class T>
    T* GetInTree(Search search = Search::ActiveOnly) const {
        T* match = Get<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child) {
            if ((*child)->IsFoundBy(search)) match = (*child)->GetInTree<T>(search);
        }
        return match;
    }

    /// Every `T` on this object and below it, depth first.
    template <class T>
    std::vector<T*> GetAllInTree(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        CollectTree(found, search);
        return found;
    }

    /// For engine systems: whether any component here overrides the hook.
    bool Listens(Hook hook) const { return (hooks & HookBit(hook)) != 0; }
    /// For engine systems: calls `deliver`, guarded, for each created component that overrides the hook.
    void Send(Hook hook, const std::function<void(Component&)>& deliver);
    /// As the other `Send`, for a hook without arguments; it is sent too often to build a callable each time.
    void Send(Hook hook, void (Component::*method)()) {
        if (Listens(hook)) SendToEach(hook, method);
    }
    /// For engine systems: rises whenever any object starts or stops listening for the hook, so that what was
    /// concluded from `Listens` holds while this stays the same.
    static std::uint64_t ListenersChanged(Hook hook);

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    explicit SceneObject(std::string objectName);
    ~SceneObject() override;

    bool IsFoundBy(Search search) const { return shown || search == Search::IncludeHidden; }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const Slot& slot : components) {
            if (T* match = dynamic_cast<T*>(slot.component.get())) found.push_back(match);
        }
    }

    template <class T>
    void CollectTree(std::vector<T*>& found, Search search) const {
        Collect(found);
        for (const SceneObject* child : children) {
            if (child->IsFoundBy(search)) child->CollectTree(found, search);
        }
    }

    Component& Attach(std::unique_ptr<Component> component, HookSet componentHooks);
    void SendToEach(Hook hook, void (Component::*method)());
    void SetHooks(HookSet newHooks);
    /// Notes whether the component's creation hook has run, which decides whether it hears the others.
    void NoteCreated(const Component& component, bool created);
    std::vector<SceneObject*>& Siblings() const;
    void SendRearrangedDown();
    /// Brings `active` up to date in this tree, listing the objects for which it changed. No hook runs yet.
    void UpdateActive(std::vector<SceneObject*>& changed);
    /// Runs the hooks of objects that `UpdateActive` listed.
    static void Reconcile(std::span<SceneObject* const> changed);
    void RefreshActive();

    std::string name;
    Tag tag = Tags::Untagged;
    Layer layer = Layers::Default;
    HookSet hooks = 0;
    bool shown = true;
    bool active = false;
    bool dormant = false;
    bool doomed = false;
    bool ending = false;
    bool persistent = false;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    mutable Transform transform;
    /// A component, with its hooks once it is created or none: `Send` reads these beside the pointers, and so reaches
    /// in memory only the components that listen.
    struct Slot {
        std::unique_ptr<Component> component;
        HookSet heard = 0;
    };
    std::vector<Slot> components;
};

inline Transform& Component::GetTransform() const {
    return owningObject->GetTransform();
}

inline bool Component::HasTag(Tag tag) const {
    return owningObject->HasTag(tag);
}

template <class T>
T* Component::Get() const {
    return owningObject->Get<T>();
}

template <class T>
T& Component::Require() const {
    return owningObject->Require<T>();
}

/// The roots of the current world, oldest first.
std::span<SceneObject* const> RootObjects();

/// The first active object of that name, or null.
SceneObject* FindObject(std::string_view name);

/// The first `T` on an active object, enabled or not, even if its creation hook has yet to run.
template <class T>
T* FindComponent() {
    for (const SceneObject* root : RootObjects()) {
        if (T* match = root->IsActive() ? root->GetInTree<T>() : nullptr) return match;
    }
    return nullptr;
}

/// Every `T` on an active object.
template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> found;
    for (const SceneObject* root : RootObjects()) {
        if (!root->IsActive()) continue;
        const std::vector<T*> inTree = root->GetAllInTree<T>();
        found.insert(found.end(), inTree.begin(), inTree.end());
    }
    return found;
}

}  // namespace Rubbleyard
